// Which tab of this browser saves the game: one at a time, so that no tab
// writes over progress another one made.
//
// The Web Locks API decides: the tab holding the lock saves, and the browser
// lets it go when the tab closes or crashes, so a dead tab never keeps the
// game. Where the API is missing (older Safari, a page that is not on HTTPS)
// a claim in local storage decides instead, renewed while the tab lives and
// taken as gone once it is old. Local storage rather than a BroadcastChannel
// because a claim can be read at once, on every write, and because local
// storage is there wherever the save itself can be.
//
// Either way the saving tab's name is written under CLAIM and every write of
// the save checks it, so a tab stops writing the moment it reads another
// tab's claim, even before it has heard that the lock went. A tab that
// stops writes HANDOVER; the tab taking over waits for it (a second at most,
// for a tab that is frozen) before it reads the save, so it starts from the
// last progress the other tab wrote.

const LOCK = 'yashiki.save';
const CLAIM = 'yashiki.writer';
const HANDOVER = 'yashiki.handover';
const HANDOVER_WAIT_MS = 1000;
const START_WAIT_MS = 1500;
// Only without Web Locks: how often a claim is renewed, and when it is old.
const RENEW_MS = 5000;
const CLAIM_LIFE_MS = 120000;

function readClaim() {
  try {
    return JSON.parse(window.localStorage.getItem(CLAIM)) ?? null;
  } catch {
    return null;
  }
}

function timeout(milliseconds) {
  const controller = new AbortController();
  setTimeout(() => controller.abort(), milliseconds);
  return controller.signal;
}

function tabName() {
  return window.crypto?.randomUUID?.() ?? `${Date.now()}-${Math.random()}`;
}

export class SaveWriter {
  // lost() is called when another tab took the game over from this one.
  constructor(lost) {
    this.tab = tabName();
    this.lost = lost;
    this.writing = false;
    this.unclaimed = false;
    this.renewing = null;
    this.locks = window.navigator.locks ?? null;
    window.addEventListener('storage', (event) => {
      if (event.key === CLAIM && this.writing && readClaim()?.tab !== this.tab) this.stop();
    });
    window.addEventListener('pagehide', () => {
      if (!this.locks && this.writing) window.localStorage.removeItem(CLAIM);
    });
    // A page kept by the browser for Back and shown again claims anew.
    window.addEventListener('pageshow', (event) => {
      if (!this.locks && event.persisted && this.writing && !this.claimedElsewhere()) this.claim();
    });
  }

  // Whether this tab may write the save now: asked before every write.
  // No claim stands when this tab could not write its own (storage full).
  mayWrite() {
    if (!this.writing) return false;
    const claim = readClaim();
    return claim === null ? this.unclaimed : claim.tab === this.tab;
  }

  // At the page's start: true when this tab saves, false when another does.
  // A page being reloaded lets its lock go only as it leaves, so the lock is
  // waited for a moment before another tab is taken to hold it.
  async start() {
    const saves = this.locks ? await this.hold({ signal: timeout(START_WAIT_MS) }) : !this.claimedElsewhere();
    if (saves) this.claim();
    return saves;
  }

  // "Play here": this tab saves from now on. Resolves once the tab that
  // saved has stopped, or did not answer in time.
  async takeOver() {
    const busy = this.locks ? await this.lockHeld() : this.claimedElsewhere();
    const stopped = busy ? this.handover() : Promise.resolve();
    if (this.locks) await this.hold({ steal: true });
    this.claim();
    await stopped;
  }

  // Asks for the lock; true when this tab holds it, which it does until
  // another tab steals it, false when it was not granted.
  hold(options) {
    return new Promise((answer) => {
      let granted = false;
      this.locks
        .request(LOCK, options, (lock) => {
          granted = lock !== null;
          answer(granted);
          return granted ? new Promise(() => {}) : null;
        })
        .catch(() => (granted ? this.stop() : answer(false)));
    });
  }

  async lockHeld() {
    const { held } = await this.locks.query();
    return held.some((lock) => lock.name === LOCK);
  }

  claimedElsewhere() {
    const claim = readClaim();
    return claim !== null && claim.tab !== this.tab && Date.now() - claim.renewed < CLAIM_LIFE_MS;
  }

  // A claim that cannot be written (the storage is full) is removed, so no
  // other tab's claim stands and that tab stops.
  claim() {
    this.writing = true;
    const renew = () => {
      try {
        window.localStorage.setItem(CLAIM, JSON.stringify({ tab: this.tab, renewed: Date.now() }));
        this.unclaimed = false;
      } catch {
        window.localStorage.removeItem(CLAIM);
        this.unclaimed = true;
      }
    };
    renew();
    if (!this.locks && !this.renewing) {
      this.renewing = setInterval(() => this.writing && renew(), RENEW_MS);
    }
  }

  stop() {
    if (!this.writing) return;
    this.writing = false;
    try {
      window.localStorage.setItem(HANDOVER, JSON.stringify({ from: this.tab, at: Date.now() }));
    } catch {
      // The storage is full: the tab taking over waits out its second instead.
    }
    // Not within the write that found the claim gone: the game is mid-frame.
    queueMicrotask(() => this.lost());
  }

  handover() {
    return new Promise((done) => {
      const heard = (event) => {
        if (event.key === HANDOVER) finish();
      };
      const finish = () => {
        window.removeEventListener('storage', heard);
        clearTimeout(timer);
        done();
      };
      const timer = setTimeout(finish, HANDOVER_WAIT_MS);
      window.addEventListener('storage', heard);
    });
  }
}
