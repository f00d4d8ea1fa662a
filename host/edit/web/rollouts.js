// The current map's rollouts: a collapsible panel per rollout, its controls placed at the
// pixel rectangles of the state. A redraw with the same rollouts and controls updates the
// elements in place (so a focused field or a drag in progress goes on); anything else builds the
// panel again.

import {controlFactories, rowHeight} from './controls.js';
import {customControl} from './custom.js';
import {spinnerControl} from './spinner.js';

// A combo's rectangle includes its dropped-down list: the closed box is as high as an edit field.
const closedComboHeight = 19;

const panels = new Map();

function factoryFor(c) {
  if (c.kind === 'spinner') return spinnerControl;
  if (c.kind === 'custom') return customControl;
  // A list box one row high shows as a drop-down list.
  if (c.kind === 'list' && c.h < 2 * rowHeight + 2) return controlFactories.combo;
  return controlFactories[c.kind] || controlFactories.static;
}

function shapeOf(scope, rollout) {
  return JSON.stringify([
    scope,
    rollout.title,
    rollout.width,
    rollout.height,
    (rollout.controls || []).map((c) => [c.ref, c.kind, c.x, c.y, c.w, c.h]),
  ]);
}

function place(el, c) {
  const height =
      c.kind === 'combo' || el.tagName === 'SELECT' ? Math.min(c.h, closedComboHeight) : c.h;
  el.style.left = `${c.x}px`;
  el.style.top = `${c.y}px`;
  el.style.width = `${c.w}px`;
  el.style.height = `${height}px`;
  el.dataset.ref = c.ref;
  el.dataset.kind = c.kind;
  if (c.id !== undefined) el.dataset.id = String(c.id);
  el.classList.add('control');
}

function showRecord(control, c) {
  control.el.classList.toggle('disabled', !c.enabled);
  control.el.hidden = c.visible === false;
  control.update(c);
}

function buildPanel(rollout, ctx) {
  const panel = document.createElement('section');
  panel.className = 'rollout';
  panel.style.width = `${rollout.width}px`;
  const bar = document.createElement('button');
  bar.type = 'button';
  bar.className = 'rollout-bar';
  const sign = document.createElement('span');
  sign.className = 'rollout-sign';
  const title = document.createElement('span');
  title.className = 'rollout-title';
  title.textContent = rollout.title;
  bar.append(sign, title);
  const body = document.createElement('div');
  body.className = 'rollout-body';
  body.style.width = `${rollout.width}px`;
  body.style.height = `${rollout.height}px`;
  panel.append(bar, body);

  const entry =
      {panel, body, bar, sign, index: rollout.index, open: rollout.open, controls: new Map()};
  bar.addEventListener('click', () => ctx.toggleRollout(entry.index, !entry.open));
  for (const c of rollout.controls || []) {
    const control = factoryFor(c)(c, ctx);
    place(control.el, c);
    body.append(control.el);
    entry.controls.set(c.ref, {control, record: c});
  }
  return entry;
}

function showPanel(entry, rollout, errors) {
  entry.index = rollout.index;
  entry.open = !!rollout.open;
  entry.panel.classList.toggle('closed', !entry.open);
  entry.panel.dataset.index = String(rollout.index);
  entry.sign.textContent = entry.open ? '\u2212' : '+';
  entry.body.hidden = !entry.open;
  for (const c of rollout.controls || []) {
    const held = entry.controls.get(c.ref);
    held.record = c;
    showRecord(held.control, c);
  }
  for (const old of entry.body.querySelectorAll('.c-error')) old.remove();
  for (const [ref, held] of entry.controls) {
    const text = errors.get(ref);
    held.control.el.classList.toggle('invalid', text !== undefined);
    if (text !== undefined) entry.body.append(errorNote(held.record, text, rollout.width));
  }
}

// A small red note under the control (the control also gets a red frame); a click on the
// note puts it away.
function errorNote(c, text, width) {
  const note = document.createElement('div');
  note.className = 'c-error';
  note.dataset.ref = c.ref;
  note.textContent = text;
  note.title = text;
  const left = Math.max(0, Math.min(c.x, width - 200));
  note.style.left = `${left}px`;
  note.style.top = `${c.y + c.h + 1}px`;
  note.style.maxWidth = `${width - left - 2}px`;
  note.addEventListener('click', () => note.remove());
  return note;
}

// Whether a control with this ref is on show.
export function hasControl(ref) {
  for (const entry of panels.values())
    if (entry.controls.has(ref)) return true;
  return false;
}

// Draws the rollouts into container; scope names the map they belong to, errors maps control
// refs to the message to show by them.
export function drawRollouts(container, scope, rollouts, errors, ctx) {
  const seen = new Set();
  const order = [];
  for (const rollout of rollouts || []) {
    const shape = shapeOf(scope, rollout);
    let entry = panels.get(shape);
    if (!entry || seen.has(shape)) {
      entry = buildPanel(rollout, ctx);
      if (!seen.has(shape)) panels.set(shape, entry);
    }
    seen.add(shape);
    showPanel(entry, rollout, errors);
    order.push(entry.panel);
  }
  for (const [shape, entry] of panels) {
    if (!seen.has(shape)) {
      entry.panel.remove();
      panels.delete(shape);
    }
  }
  order.forEach((panel, i) => {
    if (container.children[i] !== panel)
      container.insertBefore(panel, container.children[i] || null);
  });
  while (container.children.length > order.length) container.lastChild.remove();
}
