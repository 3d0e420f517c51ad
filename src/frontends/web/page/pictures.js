// The pictures the painter draws: images fetched from assets/ by their key,
// placeholders drawn as labelled rectangles, texts (the game's notices), and
// tinted copies. Generated
// canvases are kept for the sizes last drawn, a bounded number of them.

const MADE_LIMIT = 96;
const BROKEN_FILL = [0.5, 0.5, 0.5, 1];
const BORDER = 2;
const MARGIN = 6;
const LARGEST_TEXT = 64;
const SMALLEST_TEXT = 7;
const LINE_SPACING = 1.17;

function isWhite([r, g, b]) {
  return r === 1 && g === 1 && b === 1;
}

function fillStyle([r, g, b], shade = 1) {
  const byte = (v) => Math.round(Math.min(Math.max(v * shade, 0), 1) * 255);
  return `rgb(${byte(r)}, ${byte(g)}, ${byte(b)})`;
}

// Dark text on a light fill, light text on a dark one.
function labelStyle([r, g, b]) {
  return 0.299 * r + 0.587 * g + 0.114 * b > 0.55 ? '#181818' : '#f5f5f5';
}

function blankCanvas(w, h) {
  const canvas = document.createElement('canvas');
  canvas.width = Math.max(1, Math.round(w));
  canvas.height = Math.max(1, Math.round(h));
  return canvas;
}

function wrap(ctx, text, width) {
  const lines = [];
  for (const paragraph of text.split('\n')) {
    let line = '';
    for (const word of paragraph.split(' ')) {
      const tried = line ? `${line} ${word}` : word;
      if (line && ctx.measureText(tried).width > width) {
        lines.push(line);
        line = word;
      } else {
        line = tried;
      }
    }
    lines.push(line);
  }
  return lines;
}

// The label as large as fits the room, shrinking until its longest word fits a line.
function layoutLabel(ctx, label, roomW, roomH, pixelRatio) {
  const smallest = SMALLEST_TEXT * pixelRatio;
  let size = Math.min(Math.max(roomH / 3, smallest), LARGEST_TEXT * pixelRatio);
  for (;;) {
    ctx.font = `${size}px system-ui, sans-serif`;
    const lines = wrap(ctx, label, roomW);
    const widest = Math.max(...label.split(/[ \n]/).map((word) => ctx.measureText(word).width));
    if ((lines.length * size * 1.2 <= roomH && widest <= roomW) || size <= smallest) {
      return { lines, size };
    }
    size = Math.max(smallest, (size * 5) / 6);
  }
}

function drawPlaceholder(label, fill, w, h, pixelRatio) {
  const canvas = blankCanvas(w, h);
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = fillStyle(fill);
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  const border = Math.min(BORDER * pixelRatio, canvas.width / 2, canvas.height / 2);
  ctx.strokeStyle = fillStyle(fill, 0.6);
  ctx.lineWidth = border;
  ctx.strokeRect(border / 2, border / 2, canvas.width - border, canvas.height - border);
  const margin = MARGIN * pixelRatio;
  const roomW = canvas.width - 2 * margin;
  const roomH = canvas.height - 2 * margin;
  if (!label || roomW <= 0 || roomH <= 0) return canvas;
  const { lines, size } = layoutLabel(ctx, label, roomW, roomH, pixelRatio);
  ctx.fillStyle = labelStyle(fill);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  const top = canvas.height / 2 - ((lines.length - 1) * size * 1.2) / 2;
  lines.forEach((line, n) => ctx.fillText(line, canvas.width / 2, top + n * size * 1.2));
  return canvas;
}

// The text in its ink on a clear ground, left-aligned and wrapped so that
// `lines` lines fill the height, smaller when its words need more.
function drawText(text, ink, lines, w, h, pixelRatio) {
  const canvas = blankCanvas(w, h);
  const ctx = canvas.getContext('2d');
  const smallest = SMALLEST_TEXT * pixelRatio;
  let size = Math.max(smallest, canvas.height / (LINE_SPACING * lines));
  let wrapped;
  for (;;) {
    ctx.font = `${size}px system-ui, sans-serif`;
    wrapped = wrap(ctx, text, canvas.width);
    if (wrapped.length * size * LINE_SPACING <= canvas.height || size <= smallest) break;
    size = Math.max(smallest, (size * 5) / 6);
  }
  ctx.fillStyle = fillStyle(ink);
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  const step = size * LINE_SPACING;
  const top = canvas.height / 2 - ((wrapped.length - 1) * step) / 2;
  wrapped.forEach((line, n) => ctx.fillText(line, 0, top + n * step));
  return canvas;
}

// The picture multiplied by the tint, keeping the picture's own transparency.
function drawTinted(source, tint, w, h) {
  const canvas = blankCanvas(w, h);
  const ctx = canvas.getContext('2d');
  ctx.drawImage(source, 0, 0, canvas.width, canvas.height);
  ctx.globalCompositeOperation = 'multiply';
  ctx.fillStyle = fillStyle(tint);
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.globalCompositeOperation = 'destination-in';
  ctx.drawImage(source, 0, 0, canvas.width, canvas.height);
  return canvas;
}

export class PictureShelf {
  constructor(describe, changed) {
    this.describe = describe;
    this.changed = changed;
    this.entries = new Map();
    this.made = new Map();
  }

  // What to draw for the picture at w × h pixels; null while its image loads.
  source(index, w, h, tint, pixelRatio) {
    const entry = this.entry(index);
    if (entry.state === 'loading') return null;
    const base =
      entry.state === 'ready'
        ? entry.image
        : this.remember(`${index}|${w}|${h}`, () =>
            entry.textLines > 0
              ? drawText(entry.label, entry.fill, entry.textLines, w, h, pixelRatio)
              : drawPlaceholder(entry.label, entry.fill, w, h, pixelRatio),
          );
    if (isWhite(tint)) return base;
    return this.remember(`${index}|${w}|${h}|${tint}`, () => drawTinted(base, tint, w, h));
  }

  entry(index) {
    let entry = this.entries.get(index);
    if (entry) return entry;
    const info = this.describe(index);
    entry = {
      state: 'placeholder',
      label: info.label,
      fill: info.color,
      textLines: info.textLines ?? 0,
    };
    if (!info.placeholder && !entry.textLines) this.load(entry, info.file);
    this.entries.set(index, entry);
    return entry;
  }

  // key: where the picture of the game's language lies under assets/.
  load(entry, key) {
    entry.state = 'loading';
    entry.image = new Image();
    entry.image.decoding = 'async';
    entry.image.src = `assets/${key}`;
    entry.image
      .decode()
      .then(() => {
        entry.state = 'ready';
      })
      .catch(() => {
        console.warn(`yashiki: ${key} cannot be shown; a placeholder stands in`);
        Object.assign(entry, { state: 'placeholder', label: key, fill: BROKEN_FILL });
      })
      .finally(this.changed);
  }

  remember(key, make) {
    let canvas = this.made.get(key);
    if (canvas) {
      this.made.delete(key);
    } else {
      canvas = make();
      if (this.made.size >= MADE_LIMIT) this.made.delete(this.made.keys().next().value);
    }
    this.made.set(key, canvas);
    return canvas;
  }
}
