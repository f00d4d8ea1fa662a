// The preview: for every state version (and every change of view or output), a coarse picture a
// quarter of the size, scaled up without smoothing, then the full one. A newer request aborts
// the one in flight; an answer 409 (an edit superseded it) is dropped.

import {getPicture, query} from './api.js';

const fullSide = 256;

// The full preview size: 256 on the longer side, the scene's aspect.
export function previewSize(render) {
  const w = render && render.width > 0 ? render.width : fullSide;
  const h = render && render.height > 0 ? render.height : fullSide;
  if (w >= h) return {width: fullSide, height: Math.max(1, Math.round((fullSide * h) / w))};
  return {width: Math.max(1, Math.round((fullSide * w) / h)), height: fullSide};
}

export class Preview {
  // canvas: where the picture is drawn; note: a line of text under it; onError(text).
  constructor(canvas, note, onError) {
    this.canvas = canvas;
    this.note = note;
    this.onError = onError;
    this.controller = null;
    this.shown = '';
  }

  // Renders again when the settings or the version differ from the last request.
  show(settings, version, render) {
    const size = previewSize(render);
    const key = JSON.stringify([settings.view, settings.output, version, size]);
    if (key === this.shown) return;
    this.shown = key;
    this.request(settings, version, size);
  }

  async fetchStage(settings, version, width, height, signal) {
    const params = {view: settings.view, output: settings.output, width, height, version};
    const started = performance.now();
    const answer = await getPicture(`/api/preview.png?${query(params)}`, signal);
    if (!answer.ok) return {answer};
    try {
      const bitmap = await createImageBitmap(answer.blob);
      return {answer, bitmap, ms: performance.now() - started};
    } catch (_) {
      return {answer: {ok: false, status: 0, data: {error: 'The preview is no picture'}}};
    }
  }

  async request(settings, version, size) {
    if (this.controller) this.controller.abort();
    const controller = new AbortController();
    this.controller = controller;
    this.canvas.dataset.pending = String(version);
    this.note.textContent = 'Rendering\u2026';
    const coarseW = Math.max(1, Math.round(size.width / 4));
    const coarseH = Math.max(1, Math.round(size.height / 4));
    const coarse = await this.fetchStage(settings, version, coarseW, coarseH, controller.signal);
    if (!this.accept(controller, coarse)) return;
    this.draw(coarse.bitmap, size, version, 'coarse');
    const full =
        await this.fetchStage(settings, version, size.width, size.height, controller.signal);
    if (!this.accept(controller, full)) return;
    this.draw(full.bitmap, size, version, 'full');
    this.note.textContent = `${size.width} \u00d7 ${size.height} \u00b7 coarse ${
        Math.round(coarse.ms)} ms, full ${Math.round(full.ms)} ms`;
    this.controller = null;
  }

  // Whether a stage's answer is to be drawn; reports errors other than 409 and aborts.
  accept(controller, stage) {
    if (this.controller !== controller) return false;
    const {answer} = stage;
    if (answer.ok) return true;
    if (answer.aborted || answer.status === 409) return false;
    this.note.textContent = 'No preview';
    this.onError(`Preview: ${answer.data.error}`);
    // Let the same request be made again by the next state.
    this.shown = '';
    this.controller = null;
    return false;
  }

  draw(bitmap, size, version, stage) {
    const canvas = this.canvas;
    if (canvas.width !== size.width || canvas.height !== size.height) {
      canvas.width = size.width;
      canvas.height = size.height;
    }
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = false;
    context.drawImage(bitmap, 0, 0, size.width, size.height);
    bitmap.close();
    canvas.dataset.version = String(version);
    canvas.dataset.stage = stage;
  }
}
