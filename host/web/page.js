// The page's side of the browser host (put in front of textrally.js): the
// canvas, the keyboard, Web Audio and the two buttons. The game itself calls
// in through the EM_JS functions of web_host.cpp and web_main.cpp.
(function () {
  'use strict';
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var notice = document.getElementById('notice');
  var soundButton = document.getElementById('sound');
  var fullButton = document.getElementById('fullscreen');
  Module.canvas = canvas;

  var ended = false;
  var endStatus = 0;
  var soundWanted = !params.has('mute');
  var ctx = null, gain = null, node = null;
  var pulling = false;   // the audio callback pulls the game's samples (and is its clock)
  var stopAt = 0;        // the fade-out ends at this audio time, then pulling stops
  var kRampSeconds = 0.03;
  var capture = null;    // the page's test hook: what the callback pulled

  function ready() { return Module.calledRun && !ended; }
  function wake() { if (Module.textrallyWake) Module.textrallyWake(); }

  // --- sound ----------------------------------------------------------------
  function createAudio() {
    var AudioContextType = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextType) return;
    try {
      ctx = new AudioContextType({latencyHint: 'interactive'});
    } catch (e) {
      ctx = null;
      return;
    }
    gain = ctx.createGain();
    gain.gain.value = 0;
    gain.connect(ctx.destination);
    // 2048 frames (43 ms at 48 kHz): room for a busy frame without a gap.
    node = ctx.createScriptProcessor(2048, 0, 1);
    node.connect(gain);
    node.onaudioprocess = function (e) {
      var out = e.outputBuffer.getChannelData(0);
      if (pulling && stopAt && ctx.currentTime >= stopAt) {
        // Faded out: from here the host's clock keeps the game's time.
        pulling = false;
        stopAt = 0;
        if (Module.calledRun) Module._textrally_audio_stopped();
        wake();
        if (!wantSound()) ctx.suspend();
      }
      var ptr = pulling && Module.calledRun ? Module._textrally_audio_pull(out.length) : 0;
      if (!ptr) {
        out.fill(0);
        return;
      }
      out.set(Module.HEAPF32.subarray(ptr >> 2, (ptr >> 2) + out.length));
      if (capture) capture.add(out);
    };
    ctx.onstatechange = updateSound;
  }

  function wantSound() { return ctx && soundWanted && !ended && !document.hidden; }

  function fade(to) {
    var t = ctx.currentTime;
    gain.gain.cancelScheduledValues(t);
    gain.gain.setValueAtTime(gain.gain.value, t);
    gain.gain.linearRampToValueAtTime(to, t + kRampSeconds);
    return t + kRampSeconds;
  }

  // Moves the sound towards what is wanted: fades in from silence, or fades
  // out and then lets go of the game's clock. No step, so no click.
  function updateSound() {
    if (!ctx) return;
    if (wantSound()) {
      if (ctx.state !== 'running') {
        ctx.resume().catch(function () {});
      } else if (!pulling || stopAt) {
        stopAt = 0;
        if (!pulling) gain.gain.setValueAtTime(0, ctx.currentTime);
        pulling = true;
        fade(1);
      }
    } else if (pulling && !stopAt) {
      if (ctx.state === 'running') {
        stopAt = fade(0);
      } else {
        pulling = false;
        if (Module.calledRun) Module._textrally_audio_stopped();
      }
    }
    showState();
  }

  function showState() {
    soundButton.textContent = soundWanted ? 'Sound: on' : 'Sound: off';
    soundButton.setAttribute('aria-pressed', soundWanted ? 'true' : 'false');
    if (ended) return;
    var blocked = ctx && soundWanted && ctx.state !== 'running' && !document.hidden;
    notice.textContent = blocked ? 'click or press a key for sound' : '';
  }

  // Browsers start sound only after a click or a key.
  function gesture() {
    if (ctx && wantSound() && ctx.state !== 'running') ctx.resume().then(updateSound, function () {});
  }

  Module.textrallyAudioRate = function () {
    if (!ctx) createAudio();
    updateSound();
    return ctx ? ctx.sampleRate : 0;
  };

  // --- keys -----------------------------------------------------------------
  function modifierBits(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
           (e.getModifierState && e.getModifierState('CapsLock') ? 8 : 0) |
           (e.getModifierState && e.getModifierState('NumLock') ? 16 : 0);
  }

  function sendKey(e, down) {
    Module.stringToUTF8(e.code || '', Module._textrally_key_buffer(), 64);
    Module._textrally_key(down, modifierBits(e));
    wake();
  }

  // Every key belongs to the game, so the page keeps none for itself and the
  // browser's own (scrolling, going back, F1-F10) are stopped. Left alone:
  // F11 and F12, the system key, and Ctrl-R to reload.
  function browserKeeps(e) {
    return e.metaKey || e.code === 'F11' || e.code === 'F12' || (e.ctrlKey && e.code === 'KeyR');
  }

  canvas.addEventListener('keydown', function (e) {
    gesture();
    if (!ready()) return;
    if (browserKeeps(e)) return;
    e.preventDefault();
    sendKey(e, e.repeat ? 2 : 1);
  });
  canvas.addEventListener('keyup', function (e) {
    if (!ready() || browserKeeps(e)) return;
    e.preventDefault();
    sendKey(e, 0);
  });
  canvas.addEventListener('blur', function () {
    if (ready()) Module._textrally_focus_lost();
  });
  document.addEventListener('pointerdown', function (e) {
    gesture();
    if (e.target !== soundButton && e.target !== fullButton) setTimeout(function () { canvas.focus(); }, 0);
  });
  document.addEventListener('visibilitychange', function () {
    if (Module.calledRun) Module._textrally_visibility(document.hidden ? 1 : 0);
    updateSound();
    wake();
  });

  // --- the buttons ----------------------------------------------------------
  soundButton.addEventListener('click', function () {
    soundWanted = !soundWanted;
    if (soundWanted && ctx && ctx.state !== 'running') ctx.resume().then(updateSound, function () {});
    updateSound();
    canvas.focus();
  });
  fullButton.addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
    canvas.focus();
  });
  showState();
  canvas.focus();

  // --- the end ----------------------------------------------------------------
  Module.textrallyEnded = function (status) {
    ended = true;
    endStatus = status;
    updateSound();  // fades out what is left of the sound
    notice.textContent = '';
    notice.appendChild(document.createTextNode(
        status === 0 ? 'The game has ended. ' : 'The game was stopped (exit status ' + status + '). '));
    var again = document.createElement('a');
    again.href = location.href;
    again.textContent = 'Play again';
    notice.appendChild(again);
    document.title = 'textrally (ended)';
  };

  // --- for tests and figures ----------------------------------------------------
  function stats() {
    if (!Module.calledRun) return {ready: false, frames: 0, samples: 0, ended: false};
    var base = Module._textrally_stats() >> 3;
    var s = Module.HEAPF64.subarray(base, base + 10);
    return {
      ready: true, samples: s[0], sampleRate: s[1], interrupts: s[2], timerPeriod: s[3],
      cursorShown: s[4] === 1, cursorColumn: s[5], cursorRow: s[6],
      frames: s[7], drawUs: s[8], lastDrawUs: s[9],
      ended: ended, endStatus: endStatus, pulling: pulling,
      audioState: ctx ? ctx.state : 'none',
    };
  }
  window.textrallyPage = {
    stats: stats,
    // Looks at the next `seconds` of what the audio callback pulls.
    startCapture: function (seconds) {
      var start = stats();
      capture = {
        frames: 0, peak: 0, sumSquares: 0, clipped: 0, want: seconds * (ctx ? ctx.sampleRate : 0), start: start,
        add: function (samples) {
          if (this.frames >= this.want) return;
          for (var i = 0; i < samples.length; ++i) {
            var v = Math.abs(samples[i]);
            if (v > this.peak) this.peak = v;
            if (v >= 32767 / 32768) ++this.clipped;
            this.sumSquares += v * v;
          }
          this.frames += samples.length;
          if (this.frames >= this.want) this.end = stats();
        },
      };
    },
    captureReport: function () {
      if (!capture) return null;
      var c = capture, end = c.end || stats();
      var seconds = (end.samples - c.start.samples) / (end.sampleRate || 1);
      return {
        done: c.frames >= c.want, frames: c.frames, peak: c.peak, clipped: c.clipped,
        rms: c.frames ? Math.sqrt(c.sumSquares / c.frames) : 0,
        renderedSeconds: seconds,
        interruptsPerSecond: seconds > 0 ? (end.interrupts - c.start.interrupts) / seconds : 0,
        timerPeriod: end.timerPeriod,
      };
    },
  };
})();
