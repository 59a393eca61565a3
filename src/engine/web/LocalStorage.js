// The page's local storage for LocalStorage.cpp. Only entries named with the
// game's prefix are read, written or cleared.
mergeInto(LibraryManager.library, {
  $SpinboltStorage: {prefix: 'spinbolt:'},

  // 0 done, 1 the storage is full, 2 refused.
  $spinboltStorageAttempt: function(change) {
    try {
      change(window.localStorage);
      return 0;
    } catch (error) {
      return error && (error.name === 'QuotaExceededError' || error.code === 22) ? 1 : 2;
    }
  },

  spinbolt_storage_available: function() {
    try {
      return window.localStorage ? 1 : 0;
    } catch (error) {
      return 0;
    }
  },

  spinbolt_storage_load__deps: ['$SpinboltStorage', '$stringToNewUTF8'],
  spinbolt_storage_load: function() {
    const prefix = SpinboltStorage.prefix;
    let text;
    try {
      const storage = window.localStorage;
      const values = {};
      for (let i = 0; i < storage.length; ++i) {
        const name = storage.key(i);
        if (name !== null && name.startsWith(prefix)) {
          values[name.slice(prefix.length)] = storage.getItem(name);
        }
      }
      text = JSON.stringify(values);
    } catch (error) {
      return 0;
    }
    return stringToNewUTF8(text);
  },

  spinbolt_storage_set__deps: ['$SpinboltStorage', '$spinboltStorageAttempt'],
  spinbolt_storage_set: function(key, text) {
    const name = SpinboltStorage.prefix + UTF8ToString(key);
    const value = UTF8ToString(text);
    return spinboltStorageAttempt((storage) => storage.setItem(name, value));
  },

  spinbolt_storage_remove__deps: ['$SpinboltStorage', '$spinboltStorageAttempt'],
  spinbolt_storage_remove: function(key) {
    const name = SpinboltStorage.prefix + UTF8ToString(key);
    return spinboltStorageAttempt((storage) => storage.removeItem(name));
  },

  spinbolt_storage_clear__deps: ['$SpinboltStorage', '$spinboltStorageAttempt'],
  spinbolt_storage_clear: function() {
    const prefix = SpinboltStorage.prefix;
    return spinboltStorageAttempt((storage) => {
      const names = [];
      for (let i = 0; i < storage.length; ++i) {
        const name = storage.key(i);
        if (name !== null && name.startsWith(prefix)) names.push(name);
      }
      for (const name of names) storage.removeItem(name);
    });
  },
});
