// SPDX-License-Identifier: GPL-3.0-or-later
// The cues and the voice through Web Audio. The core decides what plays and
// when; here a file name becomes sound. Browsers let a page sound only after
// a gesture: the cues are decoded ahead on a context that never plays, and
// the playing context is made inside the first tap, click or key.
//
// Decoded sound is float PCM, ten to twenty times its MP3: the six cues stay
// decoded (a click must sound at once), but a phrase is decoded when it is
// said, from its MP3 kept in memory, and only the last few said stay decoded
// (the menu's names and an activity's instruction, said again and again).

const toSite = (file) => file.replace(/\.wav$/, ".mp3");
const KEPT_PHRASE_PARTS = 6;

// The parts of a phrase joined as the desktop joins them (desktop/clip.h): a
// part ends where its speech has died away (-55 dB) and the next part's
// speech (from -40 dB) begins a reader's breath between sentences later.
const PAUSE_S = 0.35;
const DIED_AWAY = 10 ** (-55 / 20);
const ONSET = 10 ** (-40 / 20);

/** Seconds from the buffer's start to just after its last sample at least this loud. */
function afterLastLoud(buffer, level) {
    const samples = buffer.getChannelData(0);
    let i = samples.length;
    while (i > 0 && Math.abs(samples[i - 1]) < level) --i;
    return i / buffer.sampleRate;
}

/** Seconds from the buffer's start to its first sample at least this loud. */
function firstLoud(buffer, level) {
    const samples = buffer.getChannelData(0);
    let i = 0;
    while (i < samples.length && Math.abs(samples[i]) < level) ++i;
    return i / buffer.sampleRate;
}

export class Sound {
    /** @param {(event: string) => void} tell  what the page reports: "cue-ended", "phrase-ended" */
    constructor(tell) {
        this.tell = tell;
        this.context = null;
        this.decoder = null;
        this.buffers = new Map(); // cue's site path -> Promise<AudioBuffer|null>, kept
        this.encoded = new Map(); // phrase part's site path -> Promise<ArrayBuffer|null>
        this.recent = new Map(); // phrase part's site path -> Promise<AudioBuffer|null>, oldest first
        this.cue = null; // the source of the cue that sounds
        this.phrase = []; // the sources of the phrase that speaks
        this.phraseSerial = 0;
    }

    decoderContext() {
        if (this.context) return this.context;
        if (!this.decoder) {
            const Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
            this.decoder = Offline ? new Offline(1, 1, 44100) : null;
        }
        return this.decoder;
    }

    fetchBytes(path) {
        return fetch(path).then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)));
    }

    decode(bytes) {
        const decoder = this.decoderContext();
        // decodeAudioData takes the bytes over: a copy, so that they can be
        // decoded again once the sound has been let go.
        return decoder ? decoder.decodeAudioData(bytes.slice(0)) : Promise.resolve(null);
    }

    /** Fetches and decodes a cue once, for good; the same promise for every caller. */
    load(path) {
        let buffer = this.buffers.get(path);
        if (!buffer) {
            buffer = !this.decoderContext()
                ? Promise.resolve(null)
                : this.fetchBytes(path)
                      .then((bytes) => this.decode(bytes))
                      .catch(() => null);
            buffer.then((decoded) => (buffer.decoded = decoded));
            this.buffers.set(path, buffer);
        }
        return buffer;
    }

    /** A phrase's part decoded; the least recently said beyond a few are let go. */
    loadPart(path) {
        let buffer = this.recent.get(path);
        if (buffer) {
            this.recent.delete(path); // said again: the newest now
        } else {
            let bytes = this.encoded.get(path);
            if (!bytes) {
                // Not had (offline before it was kept): asked again next time.
                bytes = this.fetchBytes(path).catch(() => (this.encoded.delete(path), null));
                this.encoded.set(path, bytes);
            }
            buffer = bytes.then((b) => (b ? this.decode(b) : null)).catch(() => null);
        }
        this.recent.set(path, buffer);
        while (this.recent.size > KEPT_PHRASE_PARTS) this.recent.delete(this.recent.keys().next().value);
        return buffer;
    }

    preloadCues(files) {
        return Promise.all(files.map((file) => this.load("sounds/" + toSite(file))));
    }

    /** Called inside the first gesture (and harmless at every other). */
    unlock() {
        if (this.context) {
            if (this.context.state === "suspended" && document.visibilityState === "visible") this.context.resume();
            return;
        }
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.context = new Context({ latencyHint: "interactive" });
        this.context.resume();
    }

    playCue(file) {
        const path = "sounds/" + toSite(file);
        // One cue at a time, as on the desktop: a newer one cuts the last.
        this.stopCue();
        const token = {};
        this.cue = token;
        const start = (buffer) => {
            if (this.cue !== token) return; // cut off before it could start
            if (!buffer || !this.context || this.context.state === "closed") {
                this.cue = null;
                this.tell("cue-ended");
                return;
            }
            const source = this.context.createBufferSource();
            source.buffer = buffer;
            source.connect(this.context.destination);
            // A cue cut off by a newer one says nothing: the newer one's end
            // is what the voice waits for now.
            source.onended = () => {
                if (this.cue !== token) return;
                this.cue = null;
                this.tell("cue-ended");
            };
            token.source = source;
            source.start();
        };
        const buffer = this.load(path);
        if (buffer.decoded !== undefined) start(buffer.decoded);
        else buffer.then(start);
    }

    stopCue() {
        const token = this.cue;
        this.cue = null;
        if (token && token.source) {
            try {
                token.source.stop();
            } catch {
                // already ended
            }
        }
    }

    /** The parts of one phrase, one after the other, in place of any other. */
    speak(files) {
        this.stopSpeaking();
        const serial = ++this.phraseSerial;
        const paths = files.map((file) => toSite(file));
        Promise.all(paths.map((path) => this.loadPart(path))).then((buffers) => {
            if (serial !== this.phraseSerial) return;
            // Nothing to hear: over at once, so that no cue says it again.
            if (!this.context || buffers.some((buffer) => !buffer)) {
                this.tell("phrase-ended");
                return;
            }
            let diedAway = this.context.currentTime; // where the part before has died away
            buffers.forEach((buffer, i) => {
                const source = this.context.createBufferSource();
                source.buffer = buffer;
                source.connect(this.context.destination);
                // The first part from its start; the next one placed so that
                // its speech begins a breath after the last one died away,
                // its own lead-in shortened where it is longer than that.
                const start = i === 0 ? diedAway : diedAway + PAUSE_S - firstLoud(buffer, ONSET);
                const offset = Math.max(0, diedAway - start);
                source.start(start + offset, offset);
                if (i + 1 < buffers.length) {
                    diedAway = start + afterLastLoud(buffer, DIED_AWAY);
                    source.stop(Math.max(diedAway, start + offset));
                }
                this.phrase.push(source);
            });
            // Heard out: a cue that comes later does not say it again.
            this.phrase[this.phrase.length - 1].onended = () => {
                if (serial === this.phraseSerial) this.tell("phrase-ended");
            };
        });
    }

    stopSpeaking() {
        ++this.phraseSerial;
        for (const source of this.phrase) {
            try {
                source.stop();
            } catch {
                // already ended
            }
        }
        this.phrase = [];
    }

    /** A hidden page is silent; shown again, it may sound again. */
    visibilityChanged(visible) {
        if (!this.context) return;
        if (visible) {
            this.context.resume();
        } else {
            // What was cut off counts as over: the voice must not wait for
            // a cue that will never end, nor say a phrase again later.
            const sounding = this.cue !== null, speaking = this.phrase.length > 0;
            this.stopCue();
            this.stopSpeaking();
            this.context.suspend();
            if (sounding) this.tell("cue-ended");
            if (speaking) this.tell("phrase-ended");
        }
    }
}
