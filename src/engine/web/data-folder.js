// The game's data folder in the browser, before the game's first line runs (linked in with
// --pre-js). It mounts the folder on IndexedDB (IDBFS) at /data and loads it, and asks the
// browser whether this tab owns it: one tab at a time holds the Web Lock "rps-data-folder" for as
// long as it is open. Module.rpsData then says { owner: 'this' | 'other' | 'unknown', ownerNote,
// storageError }, and Module.rpsPersistData() writes the folder back (engine/web/DataFolder).
// When the page is hidden or left, the game saves what changed and the folder is written back.
Module.rpsData = { owner: 'unknown', ownerNote: '', storageError: '' };
Module.gameLog = Module.gameLog || [];
Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  var folder = '/data';
  // A reload comes up while the page it replaces still lets go of its lock: it waits that long.
  var lockWaitMilliseconds = 2000;

  function loadFolder() {
    // Without IndexedDB (storage turned off, some private windows) the folder lives in memory:
    // the game plays, and says that nothing outlives the page.
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      Module.rpsData.storageError = 'this browser page has no IndexedDB';
      FS.mkdir(folder);
      return;
    }
    addRunDependency('rps-data-folder');
    try {
      FS.mkdir(folder);
      FS.mount(IDBFS, {}, folder);
    } catch (error) {
      Module.rpsData.storageError = String(error);
      removeRunDependency('rps-data-folder');
      return;
    }
    FS.syncfs(true, function (error) {
      if (error) Module.rpsData.storageError = 'the browser storage cannot be read (' + error + ')';
      removeRunDependency('rps-data-folder');
    });
  }

  function claimFolder() {
    if (!navigator.locks) {
      Module.rpsData.ownerNote = 'this browser page has no Web Locks';
      return;
    }
    addRunDependency('rps-data-owner');
    var answered = false;
    function answer(owner) {
      if (answered) return;
      answered = true;
      Module.rpsData.owner = owner;
      removeRunDependency('rps-data-owner');
    }
    var options = typeof AbortSignal !== 'undefined' && AbortSignal.timeout
      ? { signal: AbortSignal.timeout(lockWaitMilliseconds) } : { ifAvailable: true };
    navigator.locks.request('rps-data-folder', options, function (lock) {
      if (!lock) {
        answer('other');
        return undefined;
      }
      answer('this');
      // Held until the page goes.
      return new Promise(function () {});
    }).catch(function (error) {
      // Still held by another tab when the wait ran out.
      if (error && (error.name === 'TimeoutError' || error.name === 'AbortError')) {
        answer('other');
      } else {
        Module.rpsData.ownerNote = 'the Web Lock cannot be asked for (' + error + ')';
        answer('unknown');
      }
    });
  }

  var writing = false, again = false;
  Module.rpsPersistData = function () {
    if (Module.rpsData.owner === 'other' || Module.rpsData.storageError) return;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.warn('rps: the data folder cannot be written back (' + error + ')');
      if (again) {
        again = false;
        Module.rpsPersistData();
      }
    });
  };

  function pageHidden() {
    if (Module.calledRun && Module._rps_page_hidden) Module._rps_page_hidden();
  }
  document.addEventListener('visibilitychange', function () {
    if (!Module.calledRun) return;
    if (document.visibilityState === 'hidden') pageHidden();
    else if (Module._rps_page_shown) Module._rps_page_shown();
  });
  window.addEventListener('pagehide', pageHidden);

  loadFolder();
  claimFolder();
});
