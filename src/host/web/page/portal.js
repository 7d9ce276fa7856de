// Stands in for the games portal: an account, statistics and rewarded ads, all within this page. A real portal's script
// takes its place, and the game also runs with none. The game is reached through ravelnor.send (page.js).
'use strict';

(() => {
  const USER_KEY = 'ravelnor.portal-user';
  const AD_SECONDS = 5;

  const newToken = () => Array.from(crypto.getRandomValues(new Uint32Array(4)), (n) => n.toString(16)).join('');

  function findUser() {
    try {
      if (!localStorage.getItem(USER_KEY)) localStorage.setItem(USER_KEY, newToken());
      return localStorage.getItem(USER_KEY);
    } catch {
      return newToken();
    }
  }

  const user = findUser();
  const ticket = newToken(); // lasts as long as the page, and is kept nowhere else

  function showAd() {
    const panel = document.querySelector('#ad');
    if (!panel.hidden) return;
    const button = panel.querySelector('button');
    let secondsLeft = AD_SECONDS;

    function refresh() {
      panel.classList.toggle('finished', secondsLeft === 0);
      panel.querySelector('progress').value = 1 - secondsLeft / AD_SECONDS;
      panel.querySelector('b').textContent = secondsLeft ? `Your reward is ready in ${secondsLeft}` : 'Your reward is ready!';
      button.textContent = secondsLeft ? 'Skip' : 'Claim Reward';
    }
    const countdown = setInterval(() => {
      secondsLeft = Math.max(0, secondsLeft - 1);
      refresh();
    }, 1000);
    button.onclick = () => {
      clearInterval(countdown);
      panel.hidden = true;
      ravelnor.send('SetAdWatchedString', secondsLeft === 0);
    };
    refresh();
    panel.hidden = false;
  }

  const submitted = new Map();

  window.brastovane = {
    stats: { submitted, submit: (name, value) => void submitted.set(name, value) },
    mtx: { showIncentivizedAd: showAd },
    hasIssued: (someUser, someTicket) => someUser === user && someTicket === ticket,
  };

  window.cloudLogin = () => ravelnor.send('CloudLogin', `${user}|Guest|${ticket}`);

  window.OnGameManagerInitComplete = () => {
    ravelnor.send('SetAdsAvailableString', true);
    cloudLogin();
  };
})();
