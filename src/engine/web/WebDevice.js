// The browser's device services for WebDevice.cpp.
mergeInto(LibraryManager.library, {
  $SpinboltDevice: {online: true},

  spinbolt_device_listen__deps: ['$SpinboltDevice'],
  spinbolt_device_listen: function() {
    const device = SpinboltDevice;
    device.online = navigator.onLine !== false;
    window.addEventListener('online', () => {
      device.online = true;
      console.info('[Log] Device: the browser is online');
    });
    window.addEventListener('offline', () => {
      device.online = false;
      console.info('[Log] Device: the browser is offline');
    });
  },

  spinbolt_device_language__deps: ['malloc'],
  spinbolt_device_language: function() {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    const size = lengthBytesUTF8(language) + 1;
    const text = _malloc(size);
    stringToUTF8(language, text, size);
    return text;
  },

  spinbolt_device_vibrate: function(
      milliseconds) { return navigator.vibrate && navigator.vibrate(milliseconds) ? 1 : 0; },

  spinbolt_device_online__deps: ['$SpinboltDevice'],
  spinbolt_device_online: function() { return SpinboltDevice.online ? 1 : 0; },

  spinbolt_device_open: function(url) {
    // No way back to the game's page from the one opened; with that the
    // browser hands back no window, so whether one opened is not known.
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  },

  spinbolt_device_leave__deps: ['$SpinboltInput'],
  spinbolt_device_leave: function() {
    // Past all of the page's own history entries (see WebInput.js), to where
    // it was opened from. With nothing there the game stays as it is and the
    // browser's next back may leave (a home-screen app closes).
    const input = SpinboltInput;
    const ours = history.state && history.state.spinbolt ? history.state.ours : 1;
    if (history.length <= ours) {
      console.info('[Log] Device: no page behind this one; the next back leaves');
      input.unguard();
      return;
    }
    input.leaving = true;
    history.go(-ours);
    // Still here a while later: the browser did not go back after all.
    setTimeout(() => {
      if (document.visibilityState === 'visible') input.leaving = false;
    }, 2000);
  },
});
