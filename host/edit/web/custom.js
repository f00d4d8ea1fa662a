// A custom control (the gradient's key control, a curve): the picture its window procedure drew,
// and the mouse messages over it sent to that procedure in the order they happen. While a button
// is held the control keeps the mouse, as a window that captured it does. Moves are sent only
// then (the controls act on drags; a move with no button held would only make the server render
// the preview again) and coalesced: a move waiting to be sent is replaced by a newer one.

import {getPicture, query} from './api.js';

function position(img, e) {
  const rect = img.getBoundingClientRect();
  const sx = img.naturalWidth && rect.width ? img.naturalWidth / rect.width : 1;
  const sy = img.naturalHeight && rect.height ? img.naturalHeight / rect.height : 1;
  return {x: Math.round((e.clientX - rect.left) * sx), y: Math.round((e.clientY - rect.top) * sy)};
}

function keys(e) {
  return {
    shift: e.shiftKey,
    ctrl: e.ctrlKey,
    alt: e.altKey,
    left: (e.buttons & 1) !== 0,
    right: (e.buttons & 2) !== 0,
  };
}

export function customControl(c, ctx) {
  const el = document.createElement('div');
  el.className = 'c-custom';
  const img = document.createElement('img');
  img.alt = c.className || 'custom control';
  img.draggable = false;
  el.append(img);

  let record = c;
  let picture = null;
  let pictureUrl = null;
  let loading = null;
  const queue = [];
  let sending = false;
  let captured = false;

  async function loadPicture() {
    if (loading) loading.abort();
    const controller = new AbortController();
    loading = controller;
    const answer =
        await getPicture(`/api/control.png?${query({ref: record.ref})}`, controller.signal);
    if (loading === controller) loading = null;
    if (!answer.ok) {
      if (!answer.aborted)
        ctx.status(`Picture of ${record.className || record.ref}: ${answer.data.error}`);
      return;
    }
    const url = URL.createObjectURL(answer.blob);
    img.src = url;
    if (pictureUrl) URL.revokeObjectURL(pictureUrl);
    pictureUrl = url;
  }

  async function pump() {
    if (sending) return;
    sending = true;
    while (queue.length) {
      const item = queue.shift();
      await ctx.mouse(record.ref, item.body, item.at);
    }
    sending = false;
  }

  function post(item) {
    const last = queue[queue.length - 1];
    if (item.body.message === 'move' && last && last.body.message === 'move')
      queue[queue.length - 1] = item;
    else
      queue.push(item);
    pump();
  }

  function send(name, e) {
    if (el.classList.contains('disabled')) return;
    post(
        {body: {message: name, ...position(img, e), ...keys(e)}, at: {x: e.clientX, y: e.clientY}});
  }

  function onWindowMove(e) {
    send('move', e);
  }

  function onWindowUp(e) {
    send(e.button === 2 ? 'rup' : 'up', e);
    if (e.buttons === 0) endCapture();
  }

  function beginCapture() {
    if (captured) return;
    captured = true;
    window.addEventListener('mousemove', onWindowMove, true);
    window.addEventListener('mouseup', onWindowUp, true);
  }

  function endCapture() {
    if (!captured) return;
    captured = false;
    window.removeEventListener('mousemove', onWindowMove, true);
    window.removeEventListener('mouseup', onWindowUp, true);
  }

  el.addEventListener('mousedown', (e) => {
    e.preventDefault();
    if (e.button === 0)
      send(e.detail === 2 ? 'dblclick' : 'down', e);
    else if (e.button === 2)
      send('rdown', e);
    else
      return;
    beginCapture();
  });
  el.addEventListener('contextmenu', (e) => e.preventDefault());

  return {
    el,
    update(next) {
      const changed = next.picture !== picture || next.ref !== record.ref;
      record = next;
      picture = next.picture;
      el.title = next.className || '';
      if (changed) loadPicture();
    },
  };
}
