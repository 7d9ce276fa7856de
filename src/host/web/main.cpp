#include "host/web/BrowserHost.h"
#include "host/web/Page.h"

using namespace Ravelnor::Hosts;

int main() try {
    static BrowserHost host; // outlives main, after which the browser calls it
    host.Run();
} catch (const std::exception& error) {
    Page::ShowFailure(error.what());
}
