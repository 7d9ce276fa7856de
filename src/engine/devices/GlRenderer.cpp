/*
 * Turns a DrawList into GL calls, one draw call a batch, and keeps the textures that the batches
 * need on the device. Draw builds the program and buffers on first use, clears, draws the batches
 * and then lets go of unused textures. For each sheet, hold brings the level up to date and bindOn
 * puts it on its unit. The record in bound and activeUnit must match the context, so code that
 * binds a texture by another way has to correct it. Capture takes the same path into a
 * framebuffer, and ForgetContext makes the next Draw start over.
 */
#include "engine/devices/GlRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureMemory.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>

namespace Ravelnor::Engine {

namespace {

using Vertex = DrawList::Vertex;

/// The places that the party has left go, a screen that is opened now and then stays. In seconds as well as frames,
/// so that a slow device holds no more than a quick one.
constexpr double SecondsKeptUnused = 120;

/// Beyond this much, pictures that have not been drawn lately go sooner, the longest unused first.
constexpr std::size_t BytesKept = 48'000'000;

// Steady, so that the ages reckoned from it do not jump when the device's calendar is set.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The eight stands in the array sizes of both shaders, in the branches of paint and in the unit
// list of setUp, so all of them change together.
static_assert(DrawList::TexturesPerBatch == 8, "the shaders are written for eight");

// Positions arrive in pixels from the bottom left, and pixelSize is 2 / screen size: on a screen
// 800 wide, x = 600 becomes 600 * 2 / 800 - 1 = 0.5. Texel places and limits arrive in texels and
// are scaled to the sheet here. A negative slot means a plain quad; max keeps it from indexing
// outside the array. The fragment shader compares the slot at halves, as an interpolated value
// need not be exact.
constexpr const char* VertexShader = R"(
uniform vec2 pixelSize;
uniform vec2 texelSizes[8];
attribute vec2 position;
attribute vec2 texel;
attribute vec4 limits;
attribute vec4 tint;
attribute float slot;
attribute vec4 flash;
varying vec3 placeAndSlot;
varying vec4 placeLimits;
varying vec4 color;
varying vec4 flashColor;

void main() {
    vec2 texelSize = texelSizes[int(max(slot, 0.0))];
    placeAndSlot = vec3(texel * texelSize, slot);
    placeLimits = limits * texelSize.xyxy;
    color = tint;
    flashColor = flash;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

// This version of the language can index samplers only by constants.
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sheets[8];
varying vec3 placeAndSlot;
varying vec4 placeLimits;
varying vec4 color;
varying vec4 flashColor;

vec4 paint(float slot, vec2 place) {
    if (slot < -0.5) return vec4(1.0);
    if (slot < 3.5) {
        if (slot < 0.5) return texture2D(sheets[0], place);
        if (slot < 1.5) return texture2D(sheets[1], place);
        if (slot < 2.5) return texture2D(sheets[2], place);
        return texture2D(sheets[3], place);
    }
    if (slot < 4.5) return texture2D(sheets[4], place);
    if (slot < 5.5) return texture2D(sheets[5], place);
    if (slot < 6.5) return texture2D(sheets[6], place);
    return texture2D(sheets[7], place);
}

void main() {
    vec4 picture = paint(placeAndSlot.z, clamp(placeAndSlot.xy, placeLimits.xy, placeLimits.zw));
    // The outline stays dark, so that a lit figure keeps its shape.
    float light = dot(picture.rgb, vec3(0.3, 0.59, 0.11)) / max(picture.a, 0.004);
    picture.rgb = mix(picture.rgb, flashColor.rgb * picture.a, flashColor.a * smoothstep(0.12, 0.45, light));
    gl_FragColor = color * picture;
})";

struct Attribute {
    const char* Name;
    GLint Size;
    GLenum Type;
    std::size_t Offset;
};
// An entry's place in this list is its attribute location. buildProgram binds the names to these
// numbers, and setUp and pointAttributesAt use the same ones, so the order is free but the names
// must match the shader's.
constexpr Attribute Attributes[] = {
    {"position", 2, GL_FLOAT, offsetof(Vertex, Position)}, {"texel", 2, GL_FLOAT, offsetof(Vertex, Texel)},
    {"limits", 4, GL_FLOAT, offsetof(Vertex, Limits)},     {"tint", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint)},
    {"slot", 1, GL_FLOAT, offsetof(Vertex, Slot)},         {"flash", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Flash)},
};

/// WebGL answers so while it has no context. Nothing can be made then.
bool isContextLost() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_UNSUPPORTED;
}

/// Gives 0 while the context is lost.
GLuint buildProgram() {
    if (isContextLost())
        return 0;
    const GLuint program = glCreateProgram();
    std::string problems;
    char log[1024] = {};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, stage == GL_VERTEX_SHADER ? &VertexShader : &FragmentShader, nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // The compile status is not asked for: a shader that did not compile makes the link fail,
        // and its log then goes into the exception.
        problems += log;
        glAttachShader(program, shader);
        // This only marks the shader, which lives on for as long as the program has it attached.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it.
    for (GLuint i = 0; i < std::size(Attributes); ++i)
        glBindAttribLocation(program, i, Attributes[i].Name);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return program;
    // A context lost halfway also fails the link. That says nothing about the shaders, so it
    // counts as "not now" rather than as an error.
    if (isContextLost())
        return 0;
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    throw std::runtime_error("the graphics device refused the shaders: " + problems + log);
}

template <class Element>
void fillBuffer(GLenum target, std::span<const Element> elements, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), usage);
}

// Two triangles for each quad's four corners: quad 1 gives 4, 5, 6, 4, 6, 7. The indices have 16
// bits, so a batch can hold at most 65536 / 4 = 16384 quads.
std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < DrawList::QuadsPerBatch; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    return indices;
}

// Makes index 0 mean the first corner of the given quad, so that quads beyond the reach of the
// indices can be drawn. The offsets count from the start of the buffer bound to GL_ARRAY_BUFFER,
// which setUp leaves bound.
void pointAttributesAt(int firstQuad) {
    const std::size_t start = static_cast<std::size_t>(firstQuad) * 4 * sizeof(Vertex);
    for (GLuint i = 0; i < std::size(Attributes); ++i) {
        const Attribute& attribute = Attributes[i];
        // The fourth argument asks for normalizing: colour bytes of 0 to 255 reach the shader as 0
        // to 1, while floats pass as they are.
        glVertexAttribPointer(i, attribute.Size, attribute.Type, attribute.Type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(start + attribute.Offset));
    }
}

/// Leaves it bound. Its sides need not be powers of two, which rules out the device's own mipmaps and wrapping.
GLuint makeTexture(int width, int height, const std::uint8_t* pixels, GLenum format = GL_RGBA) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 2 wants the internal format equal to the format of the pixels. Null pixels only reserve
    // the storage, which is what Capture needs.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return name;
}

/// A painted texture has one value a pixel, which stands for all four channels. The device keeps it in two bytes, a
/// grey and a coverage, which read as the same four.
constexpr GLenum PaintedFormat = GL_LUMINANCE_ALPHA;
constexpr int PaintedChannels = 2;

// Writes each pixel's fourth byte twice. Output bytes 2 and 3 both come from 2 / 2 * 4 + 3 = 7,
// the last byte of the second pixel.
std::vector<std::uint8_t> twoChannelsOf(const Bitmap& bitmap) {
    std::vector<std::uint8_t> bytes(bitmap.Bytes.size() / 4 * PaintedChannels);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = bitmap.Bytes[i / PaintedChannels * 4 + 3];
    return bytes;
}

// Reckons the size without reading the picture, as makeRoom needs it before the upload. Each side
// is rounded up: 5 pixels are (5 + 1) >> 1 = 3 at level 1 and (5 + 3) >> 2 = 2 at level 2.
std::size_t bytesOfLevel(const Texture& texture, int level) {
    const auto side = [&](int pixels) { return static_cast<std::size_t>((pixels + (1 << level) - 1) >> level); };
    return side(texture.Width()) * side(texture.Height()) * (texture.IsPainted() ? PaintedChannels : 4);
}

void clearWithBars(const Rect& viewport, Vec2 surfaceSize, Color background) {
    const int x = ToInt(viewport.Min.X), y = ToInt(viewport.Min.Y);
    const int width = ToInt(viewport.Width()), height = ToInt(viewport.Height());
    glViewport(x, y, width, height);
    // Without bars, a single clear of the whole surface is enough.
    if (x <= 0 && y <= 0 && x + width >= surfaceSize.X && y + height >= surfaceSize.Y) {
        glClearColor(background.R, background.G, background.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear heeds the scissor box but not the viewport, so the picture's part needs the scissor
    // to get its own colour inside the black. Left on, the scissor would also cut the clears of
    // later frames.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// GL gives the bottom row first. Rows are swapped in pairs from the outside in, and the middle one
// of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
void turnUpsideDown(Bitmap& bitmap) {
    const auto row = [&](int y) { return bitmap.Bytes.begin() + y * bitmap.Width * 4; };
    for (int y = 0; y < bitmap.Height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.Height - 1 - y));
}

} // namespace

GlRenderer::~GlRenderer() {
    // No program means that nothing was made yet, or that ForgetContext dropped it all, so there
    // are no names to delete.
    if (!program)
        return;
    for (HeldTexture& texture : held)
        release(texture);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteProgram(program);
}

void GlRenderer::Draw(const DrawList& list) {
    Draw(list, {{}, list.ScreenSize()}, list.ScreenSize());
}

void GlRenderer::Draw(const DrawList& list, const Rect& viewport, Vec2 surfaceSize) {
    // While the context is lost the frame is skipped, and the next Draw tries again.
    if (!program && !setUp())
        return;
    // Set before drawing, as hold stamps each level with it and the decisions about what to free
    // compare against that stamp.
    now = {secondsNow(), now.Frame + 1};
    clearWithBars(viewport, surfaceSize, list.Background);
    if (!list.Batches().empty())
        drawBatches(list);
    // Comes after drawing, when all that this frame used carries the new stamp, and a texture that
    // was let go but drawn again has had its count renewed by hold.
    releaseUnused();
}

Bitmap GlRenderer::Capture(const DrawList& list) {
    Bitmap shot{ToInt(list.ScreenSize().X), ToInt(list.ScreenSize().Y)};
    shot.Bytes.resize(static_cast<std::size_t>(shot.Width * shot.Height * 4));
    const GLuint target = makeTexture(shot.Width, shot.Height, nullptr);
    // makeTexture left the target bound to the active unit. A texture must not be sampled while it
    // is drawn into, so it is unbound, and the record is told.
    glBindTexture(GL_TEXTURE_2D, 0);
    bound.at(activeUnit) = 0;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    const bool isUsable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (isUsable) {
        Draw(list);
        glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Bytes.data());
    }
    // Points drawing back at the surface and frees both objects before the throw below, so a
    // refused size leaves nothing behind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    if (!isUsable)
        throw std::runtime_error("the graphics device cannot draw a picture of this size");
    turnUpsideDown(shot);
    return shot;
}

void GlRenderer::ForgetContext() {
    // The old names mean nothing in a new context, where they could belong to other objects, so
    // they are dropped without being deleted. With program at 0 the next Draw runs setUp, which
    // also resets the record of bindings.
    program = 0;
    held.clear();
}

/// Nothing else uses the context, so what is set here stays set.
bool GlRenderer::setUp() {
    program = buildProgram();
    if (!program)
        return false;
    // glUniform calls write to the program in use, so this precedes the ones below.
    glUseProgram(program);
    pixelSizeUniform = glGetUniformLocation(program, "pixelSize");
    texelSizesUniform = glGetUniformLocation(program, "texelSizes");
    // Sheet i of the shader reads from texture unit i, which is why drawBatches can use a slot as
    // a unit.
    constexpr GLint Units[DrawList::TexturesPerBatch] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(glGetUniformLocation(program, "sheets"), DrawList::TexturesPerBatch, Units);

    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    fillBuffer<GLushort>(GL_ELEMENT_ARRAY_BUFFER, quadIndices(), GL_STATIC_DRAW);
    for (GLuint i = 0; i < std::size(Attributes); ++i)
        glEnableVertexAttribArray(i);
    // A fresh context has none of the earlier bindings. Had the old record stayed, bindOn and
    // drawBatches would leave out calls that are needed.
    pointedAtQuad = -1;
    bound.fill(0);
    activeUnit = 0;
    glActiveTexture(GL_TEXTURE0);

    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha: white at half cover is 0.5 in all four
    // channels, and adds 0.5 to half of what lies behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Rows of two bytes a pixel need not start on a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, PaintedChannels);
    return true;
}

void GlRenderer::drawBatches(const DrawList& list) {
    glUniform2f(pixelSizeUniform, 2 / list.ScreenSize().X, 2 / list.ScreenSize().Y);
    // All batches share this one upload. The buffer keeps its name when refilled, so the
    // attributes pointed in an earlier frame stay valid.
    fillBuffer(GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        std::array<Vec2, DrawList::TexturesPerBatch> texelSizes;
        std::array<unsigned, DrawList::TexturesPerBatch> names{};
        // All are held before any is bound, as putting one on the device binds it to the active unit.
        // Browsers warn of a unit with no texture, so the spare ones repeat the last.
        for (int slot = 0; batch.SheetCount > 0 && slot < DrawList::TexturesPerBatch; ++slot) {
            if (slot < batch.SheetCount) {
                const DrawList::Sheet& sheet = At(batch.Sheets, slot);
                // The name and size are copied out at once, since the hold for a later slot may
                // grow the list of held textures and move its entries.
                const HeldTexture::Level& level = hold(*sheet.Source, sheet.Level);
                std::tie(At(names, slot), At(texelSizes, slot)) = std::pair(level.Name, level.TexelSize);
            } else {
                std::tie(At(names, slot), At(texelSizes, slot)) =
                    std::pair(At(names, slot - 1), At(texelSizes, slot - 1));
            }
        }
        // A batch of plain quads has no sheets: both loops are skipped and the units keep what
        // they had.
        for (int slot = 0; batch.SheetCount > 0 && slot < DrawList::TexturesPerBatch; ++slot)
            bindOn(slot, At(names, slot));
        glUniform2fv(texelSizesUniform, DrawList::TexturesPerBatch, &texelSizes[0].X);
        // The indices cover a whole batch's worth of quads, so batches that end within that many share one pointing
        // of the attributes, and each starts at its own place among the indices.
        const bool isInReach = batch.FirstQuad + batch.QuadCount <= DrawList::QuadsPerBatch;
        // Were the limit 100 quads, 30 quads from quad 60 would end at 90 and be drawn with the
        // attributes at 0, from index 360. From quad 80 they would end at 110, so the attributes
        // move to quad 80 and the indices start at 0.
        const int pointAt = isInReach ? 0 : batch.FirstQuad;
        if (pointAt != pointedAtQuad)
            pointAttributesAt(pointedAtQuad = pointAt);
        const std::size_t firstIndex = static_cast<std::size_t>(batch.FirstQuad - pointAt) * 6 * sizeof(GLushort);
        glDrawElements(GL_TRIANGLES, batch.QuadCount * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(firstIndex));
    }
}

// When the texture is there already the active unit is left alone, so a caller cannot count on
// this unit being active afterwards.
void GlRenderer::bindOn(int unit, unsigned name) {
    if (At(bound, unit) == name)
        return;
    if (unit != activeUnit)
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(activeUnit = unit));
    glBindTexture(GL_TEXTURE_2D, At(bound, unit) = name);
}

// Gives a level that is on the device and up to date. A new height discards all levels, a new
// revision sends only the changed rows, and a level that is missing is uploaded whole.
const GlRenderer::HeldTexture::Level& GlRenderer::hold(const Texture& texture, int level) {
    auto found =
        std::find_if(held.begin(), held.end(), [&](const auto& each) { return each.Source.Get() == &texture; });
    if (found == held.end())
        found = held.insert(held.end(), HeldTexture{texture});
    // A new entry has height 0, so it comes through here too, and this is where its list of levels
    // gets its size.
    if (found->Height != texture.Height()) {
        // What is uploaded from now on is read as the texture is now.
        release(*found);
        found->Levels.resize(static_cast<std::size_t>(texture.Levels()));
        found->Height = texture.Height();
    } else if (found->Revision != texture.Revision() && found->Levels.front().Name) {
        uploadChanges(*found);
        forgetActiveBinding();
    }
    // Recorded even when no rows were sent: if level 0 is off the device, its next upload reads
    // the whole picture anyway.
    found->Revision = texture.Revision();
    HeldTexture::Level& wanted = At(found->Levels, level);
    if (!wanted.Name) {
        // Room is made before the upload, so that the old pictures are gone when the new one
        // comes. Releasing clears names but moves no entry, so found and wanted stay valid.
        makeRoom(bytesOfLevel(texture, level));
        upload(*found, level);
        forgetActiveBinding();
    }
    // Set after upload, which replaces the whole Level and would wipe both fields. Taking over the
    // source's count is what keeps a texture that was let go and then drawn again.
    wanted.LastDrawn = now;
    wanted.TimesLetGo = texture.TimesLetGo();
    return wanted;
}

void GlRenderer::upload(HeldTexture& texture, int level) {
    Bitmap bitmap = texture.Source->Read();
    // Each level is made from the full picture, as the larger ones need not be on the device:
    // level 2 halves it twice.
    for (int halving = 0; halving < level; ++halving)
        bitmap = bitmap.Halved();
    const GLuint name = texture.Source->IsPainted()
                            ? makeTexture(bitmap.Width, bitmap.Height, twoChannelsOf(bitmap).data(), PaintedFormat)
                            : makeTexture(bitmap.Width, bitmap.Height, bitmap.Bytes.data());
    At(texture.Levels, level) = {name,
                                 {1 / static_cast<float>(bitmap.Width), 1 / static_cast<float>(bitmap.Height)},
                                 {},
                                 bytesOfLevel(*texture.Source, level)};
}

void GlRenderer::uploadChanges(const HeldTexture& texture) {
    // Asks from the revision last sent, so hold must record the new one only after this call. The
    // rows go out in the painted format, into a level 0 that must already be on the device.
    const Texture::Rows rows = texture.Source->ChangedSince(texture.Revision);
    const Bitmap changed = texture.Source->ReadPainted(rows);
    glBindTexture(GL_TEXTURE_2D, texture.Levels.front().Name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, changed.Width, changed.Height, PaintedFormat, GL_UNSIGNED_BYTE,
                    twoChannelsOf(changed).data());
}

void GlRenderer::release(HeldTexture& texture) {
    for (HeldTexture::Level& level : texture.Levels)
        release(level);
}

void GlRenderer::release(HeldTexture::Level& level) {
    if (level.Name) {
        glDeleteTextures(1, &level.Name);
        // The device unbinds a deleted texture, and may give its name to the next one made.
        std::replace(bound.begin(), bound.end(), level.Name, 0u);
    }
    // Only the name is cleared. The size and stamp stay behind and mean nothing then, so ask
    // isHeld before using them.
    level.Name = 0;
}

void GlRenderer::releaseUnused() {
    for (HeldTexture& texture : held)
        for (HeldTexture::Level& level : texture.Levels)
            if (!texture.Source || pictureOf(texture, level).LetGo ||
                IsUnusedFor(pictureOf(texture, level), now, SecondsKeptUnused))
                release(level);
    // Nothing is coming in; this brings what is left after the frame back within the budget.
    makeRoom(0);
    // Entries are removed here, after the frame, and not by release, so that hold can free levels
    // without disturbing the list it works on.
    std::erase_if(held, [](const HeldTexture& texture) {
        return std::none_of(texture.Levels.begin(), texture.Levels.end(), isHeld);
    });
}

HeldPicture GlRenderer::pictureOf(const HeldTexture& texture, const HeldTexture::Level& level) {
    // Drawn at count 2 and then let go, a texture stands at 3 and differs from its level. If it is
    // drawn again, hold stores 3 and the two agree.
    return {level.Bytes, level.LastDrawn, texture.Source && texture.Source->TimesLetGo() != level.TimesLetGo};
}

void GlRenderer::makeRoom(std::size_t incoming) {
    // The two lists run in step: PicturesToFree answers with places in pictures, which are used to
    // pick from levels.
    std::vector<HeldTexture::Level*> levels;
    std::vector<HeldPicture> pictures;
    for (HeldTexture& texture : held)
        for (HeldTexture::Level& level : texture.Levels)
            if (isHeld(level)) {
                levels.push_back(&level);
                pictures.push_back(pictureOf(texture, level));
            }
    for (const std::size_t chosen : PicturesToFree(pictures, now, BytesKept, incoming))
        release(*levels[chosen]);
}

} // namespace Ravelnor::Engine
