// Paints a packed frame (see frame_packer.h) on the canvas: the bars, the
// game's canvas, then every item through its clip. Pictures are the browser's
// own images, drawn at their destination size so SVG stays sharp at any
// pixel ratio; placeholders are labelled rectangles.
import { PictureShelf } from './pictures.js';

const HEADER = 6;
const STRIDE = 13;
const BARS = '#121214';
const CANVAS = '#000000';

function colour(r, g, b) {
  return `rgb(${Math.round(r * 255)}, ${Math.round(g * 255)}, ${Math.round(b * 255)})`;
}

function containsRect(cx, cy, cw, ch, x, y, w, h) {
  return cx <= x && cy <= y && cx + cw >= x + w && cy + ch >= y + h;
}

export class Painter {
  // describe(index) tells what picture an index stands for; changed() is
  // called when a picture finished loading and the frame should be painted again.
  constructor(canvas, describe, changed) {
    this.context = canvas.getContext('2d', { alpha: false });
    this.shelf = new PictureShelf(describe, changed);
  }

  // Paints the frame; true when every picture in it was ready to be drawn.
  paint(items, pixelRatio) {
    const ctx = this.context;
    ctx.globalAlpha = 1;
    ctx.fillStyle = BARS;
    ctx.fillRect(0, 0, items[0], items[1]);
    ctx.fillStyle = CANVAS;
    ctx.fillRect(items[2], items[3], items[4], items[5]);
    let complete = true;
    for (let i = HEADER; i < items.length; i += STRIDE) {
      complete = this.paintItem(items.subarray(i, i + STRIDE), pixelRatio) && complete;
    }
    return complete;
  }

  paintItem(item, pixelRatio) {
    const [picture, x, y, w, h, cx, cy, cw, ch, r, g, b, a] = item;
    if (a <= 0) return true;
    const ctx = this.context;
    const clipped = !containsRect(cx, cy, cw, ch, x, y, w, h);
    if (clipped) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(cx, cy, cw, ch);
      ctx.clip();
    }
    ctx.globalAlpha = a;
    let ready = true;
    if (picture < 0) {
      ctx.fillStyle = colour(r, g, b);
      ctx.fillRect(x, y, w, h);
    } else {
      const source = this.shelf.source(picture, w, h, [r, g, b], pixelRatio);
      if (source) ctx.drawImage(source, x, y, w, h);
      ready = source !== null;
    }
    if (clipped) ctx.restore();
    return ready;
  }
}
