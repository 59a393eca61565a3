// The page's safe area for WebGLBackend.cpp: the insets (top, right, bottom,
// left, in CSS pixels) that keep clear of a phone's notch, rounded corners
// and home bar, read from an element that takes the browser's.
mergeInto(LibraryManager.library, {
  spinbolt_safe_insets: function(insets) {
    let probe = document.getElementById('safe-area');
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'safe-area';
      probe.style.cssText = 'position: fixed; inset: 0; visibility: hidden; pointer-events: none;' +
          ' padding: env(safe-area-inset-top) env(safe-area-inset-right)' +
          ' env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    const sides = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft];
    HEAPF32.set(sides.map((side) => parseFloat(side) || 0), insets >> 2);
  },
});
