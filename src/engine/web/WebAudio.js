// WebAudio for WebAudio.cpp: one audio context, made (or resumed) by the
// player's first tap or key, as browsers let sound start only then (making
// it also takes a tenth of a second that the page's start need not wait
// for); buffers by number, voices by the number the game gave.
mergeInto(LibraryManager.library, {
  // Filled in by spinbolt_audio_open: a library's objects are written out as plain literals.
  $SpinboltAudio: {Context: null, context: null, buffers: [null], voices: null},

  spinbolt_audio_open__deps: ['$SpinboltAudio'],
  spinbolt_audio_open: function() {
    const audio = SpinboltAudio;
    audio.Context = window.AudioContext || window.webkitAudioContext;
    if (!audio.Context) return 0;
    audio.voices = new Map();
    audio.unlock = () => {
      if (!audio.context) audio.context = new audio.Context();
      if (audio.context.state !== 'running') audio.context.resume();
    };
    for (const name of ['pointerdown', 'touchend', 'keydown']) {
      window.addEventListener(name, audio.unlock, {capture: true});
    }
    return 1;
  },

  spinbolt_audio_buffer__deps: ['$SpinboltAudio'],
  spinbolt_audio_buffer: function(samples, count, sampleRate) {
    const audio = SpinboltAudio;
    try {
      const buffer = typeof AudioBuffer === 'function' ?
          new AudioBuffer({numberOfChannels: 1, length: count, sampleRate}) :
          (audio.context || (audio.context = new audio.Context()))
              .createBuffer(1, count, sampleRate);
      buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
      audio.buffers.push(buffer);
      return audio.buffers.length - 1;
    } catch (error) {
      return 0;
    }
  },

  spinbolt_audio_play__deps: ['$SpinboltAudio'],
  spinbolt_audio_play: function(buffer, voice, volume, loop) {
    const audio = SpinboltAudio;
    if (!audio.context || audio.context.state !== 'running' || !audio.buffers[buffer]) return 0;
    const source = audio.context.createBufferSource();
    source.buffer = audio.buffers[buffer];
    source.loop = !!loop;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(audio.context.destination);
    source.onended = () => audio.voices.delete(voice);
    audio.voices.set(voice, {source, gain});
    source.start();
    return 1;
  },

  spinbolt_audio_stop__deps: ['$SpinboltAudio'],
  spinbolt_audio_stop: function(voice) {
    const playing = SpinboltAudio.voices.get(voice);
    if (!playing) return;
    SpinboltAudio.voices.delete(voice);
    playing.source.stop();
  },

  spinbolt_audio_volume__deps: ['$SpinboltAudio'],
  spinbolt_audio_volume: function(voice, volume) {
    const playing = SpinboltAudio.voices.get(voice);
    if (playing) playing.gain.gain.value = volume;
  },

  spinbolt_audio_playing__deps: ['$SpinboltAudio'],
  spinbolt_audio_playing: function(voice) { return SpinboltAudio.voices.has(voice) ? 1 : 0; },

  spinbolt_audio_stop_all__deps: ['$SpinboltAudio'],
  spinbolt_audio_stop_all: function() {
    const voices = SpinboltAudio.voices;
    for (const playing of voices.values()) playing.source.stop();
    voices.clear();
  },

  spinbolt_audio_close__deps: ['$SpinboltAudio', 'spinbolt_audio_stop_all'],
  spinbolt_audio_close: function() {
    const audio = SpinboltAudio;
    _spinbolt_audio_stop_all();
    for (const name of ['pointerdown', 'touchend', 'keydown']) {
      window.removeEventListener(name, audio.unlock, {capture: true});
    }
    if (audio.context) audio.context.close();
    audio.context = null;
    audio.buffers = [null];
  },
});
