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
    // it was opened from; nothing happens when it was opened first.
    SpinboltInput.leaving = true;
    history.go(-history.state.ours);
  },
});
