// The page's listeners for WebInput: each event waits in a queue as three
// numbers (kind, x, y in drawing-buffer pixels) until the frame takes it.
mergeInto(LibraryManager.library, {
  $SpinboltInput: {queue: [], guarded: false, unguarding: false, leaving: false},

  spinbolt_input_listen__deps: ['$SpinboltInput'],
  spinbolt_input_listen: function(selector) {
    const canvas = document.querySelector(UTF8ToString(selector));
    const queue = SpinboltInput.queue;
    const PRESS = 1, RELEASE = 2, MOVE = 3, SPACE = 4, BACK = 5, HIDDEN = 6;
    const at = (event) => {
      const box = canvas.getBoundingClientRect();
      return [
        (event.clientX - box.left) * canvas.width / Math.max(1, box.width),
        (event.clientY - box.top) * canvas.height / Math.max(1, box.height)
      ];
    };
    // The pointer is the mouse, or the first finger down: other fingers are ignored.
    let held = null;
    canvas.addEventListener('pointerdown', (event) => {
      if (held !== null || !event.isPrimary) return;
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      held = event.pointerId;
      if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
      queue.push(PRESS, ...at(event));
      event.preventDefault();
    });
    canvas.addEventListener('pointermove', (event) => {
      if (held === null ? event.pointerType !== 'mouse' : event.pointerId !== held) return;
      queue.push(MOVE, ...at(event));
    });
    const release = (event) => {
      if (event.pointerId !== held) return;
      held = null;
      queue.push(RELEASE, ...at(event));
      event.preventDefault();
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    // No scrolling, zooming or long-press menus over the game.
    for (const name of ['touchstart', 'touchmove', 'touchend', 'contextmenu']) {
      canvas.addEventListener(name, (event) => event.preventDefault(), {passive: false});
    }
    window.addEventListener('keydown', (event) => {
      if (event.repeat) return;
      if (event.code === 'Space') {
        queue.push(SPACE, 0, 0);
        event.preventDefault();
      } else if (event.key === 'Escape') {
        queue.push(BACK, 0, 0);
      }
    });
    // The browser's back stays on the page and is the game's back key: a
    // guard entry sits on top of the page's history, and each back that
    // takes it away puts it back. The page's history entries each count
    // ("ours") how many of the page's own entries lead up to them, so that
    // leaving can step back past them all, those of the page before a reload
    // too. Quitting with no page behind (the game opened first in its tab or
    // from the home screen) takes the guard away instead (see WebDevice.js):
    // the next back leaves, unless the player touches the game first, which
    // brings the guard back.
    const ours = () => (history.state && history.state.spinbolt ? history.state.ours : 1);
    SpinboltInput.guard = () => {
      history.pushState({spinbolt: true, ours: ours() + 1}, '');
      SpinboltInput.guarded = true;
    };
    SpinboltInput.unguard = () => {
      SpinboltInput.guarded = false;
      if (ours() <= 1) return;
      SpinboltInput.unguarding = true;
      history.go(1 - ours());
    };
    const below = history.state && history.state.spinbolt ? history.state.ours : 0;
    history.replaceState({spinbolt: true, ours: below || 1}, '');
    SpinboltInput.guard();
    window.addEventListener('popstate', (event) => {
      if (SpinboltInput.unguarding) {
        SpinboltInput.unguarding = false;
        return;
      }
      if (SpinboltInput.leaving || !event.state || !event.state.spinbolt) return;
      queue.push(BACK, 0, 0);
      SpinboltInput.guard();
    });
    for (const name of ['pointerdown', 'keydown']) {
      window.addEventListener(name, () => {
        if (!SpinboltInput.guarded && !SpinboltInput.leaving) SpinboltInput.guard();
      }, {capture: true});
    }
    // Back on the page after leaving it (the browser kept it): play goes on.
    window.addEventListener('pageshow', () => {
      SpinboltInput.leaving = false;
    });
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') queue.push(HIDDEN, 0, 0);
    });
  },

  spinbolt_input_take__deps: ['$SpinboltInput'],
  spinbolt_input_take: function(events, capacity) {
    const queue = SpinboltInput.queue;
    const count = Math.min(queue.length, capacity - capacity % 3);
    HEAPF32.set(queue.slice(0, count), events >> 2);
    queue.splice(0, count);
    return count / 3;
  },
});
