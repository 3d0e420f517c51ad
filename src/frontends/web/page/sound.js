// Sounds through Web Audio: one-shot clips and looping music, each fetched
// from assets/ by its key and decoded once. Browsers let sound start only
// after the player touched the page, so the audio context is resumed on the
// first touch; music asked for before that starts then, one-shots are
// skipped. A browser that cannot decode Ogg Vorbis (older Safari) plays
// nothing and says so once.

function oggPlays() {
  return new Audio().canPlayType('audio/ogg; codecs="vorbis"') !== '';
}

export class Sound {
  constructor() {
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = Context && oggPlays() ? new Context() : null;
    this.clips = new Map();
    this.music = new Map();
    this.wanted = false;
    // The player's music and sound volumes, over every clip's own.
    if (this.context) {
      this.musicLevel = this.bus();
      this.soundLevel = this.bus();
    }
    if (!this.context) console.warn('yashiki: this browser cannot play the game\'s sounds');
  }

  bus() {
    const gain = this.context.createGain();
    gain.connect(this.context.destination);
    return gain;
  }

  setLevels(music, sounds) {
    if (!this.context) return;
    this.musicLevel.gain.value = music;
    this.soundLevel.gain.value = sounds;
  }

  // Called on every touch: the first one lets sound start.
  unlock() {
    this.wanted = true;
    if (this.context && this.context.state === 'suspended') this.context.resume();
  }

  // Silence while the page is hidden, so a phone in a pocket stays quiet.
  setHidden(hidden) {
    if (!this.context || !this.wanted) return;
    if (hidden) this.context.suspend();
    else this.context.resume();
  }

  clip(key) {
    if (!this.clips.has(key)) {
      const decoded = fetch(`assets/${key}`)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)))
        .then((bytes) => this.context.decodeAudioData(bytes))
        .catch((problem) => {
          console.warn(`yashiki: ${key} cannot be played (${problem}); it stays silent`);
          return null;
        });
      this.clips.set(key, decoded);
    }
    return this.clips.get(key);
  }

  playOnce(key, volume) {
    if (!this.context || this.context.state !== 'running') return;
    this.clip(key).then((buffer) => buffer && this.start(buffer, volume, false, 0));
  }

  startMusic(id, key, volume, from) {
    if (!this.context) return;
    this.stopMusic(id);
    const track = { key, volume, node: null };
    this.music.set(id, track);
    this.clip(key).then((buffer) => {
      if (buffer && this.music.get(id) === track) track.node = this.start(buffer, volume, true, from);
    });
  }

  stopMusic(id) {
    const track = this.music.get(id);
    if (!track) return;
    if (track.node) track.node.stop();
    this.music.delete(id);
  }

  // Ends every piece of music, as when this tab stops playing the game.
  stopAll() {
    for (const id of [...this.music.keys()]) this.stopMusic(id);
  }

  seekMusic(id, seconds) {
    const track = this.music.get(id);
    if (track) this.startMusic(id, track.key, track.volume, seconds);
  }

  start(buffer, volume, loop, offset) {
    const node = this.context.createBufferSource();
    const gain = this.context.createGain();
    node.buffer = buffer;
    node.loop = loop;
    gain.gain.value = volume;
    node.connect(gain).connect(loop ? this.musicLevel : this.soundLevel);
    node.start(0, loop ? offset % buffer.duration : 0);
    return node;
  }
}
