// Stopping a transfer for FetchHttpClient.cpp: closing an emscripten fetch
// still under way leaves its request running, so the request is stopped here
// first, its handlers silenced.
mergeInto(LibraryManager.library, {
  spinbolt_fetch_abort__deps: ['$Fetch'],
  spinbolt_fetch_abort: function(id) {
    const xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
  },
});
