// A spinner's arrows. A press on an arrow steps the value once; dragging up or down moves it by
// the spinner's step every few pixels (Ctrl: ten steps, Alt: a tenth), held within its limits.
// Each drag is one gesture: its spin edits carry one id, so they undo as one step. Only one spin
// request is in flight at a time; while it is, only the latest value waits to be sent.

const pixelsPerStep = 3;
// Gesture ids start at a random number so that two tabs' drags never share one.
let gestures = Math.floor(Math.random() * 1e9);

function newGesture() {
  gestures += 1;
  return gestures;
}

// The value the spinner would take, held within its limits and rounded for its kind.
export function spinValue(record, start, steps) {
  const step = Number(record.step) > 0 ? Number(record.step) : 1;
  let value = start + steps * step;
  value = record.integral ? Math.round(value) : Number(value.toPrecision(7));
  const min = Number.isFinite(record.min) ? record.min : -Infinity;
  const max = Number.isFinite(record.max) ? record.max : Infinity;
  return Math.min(max, Math.max(min, value));
}

function stepScale(e) {
  if (e.ctrlKey) return 10;
  if (e.altKey) return 0.1;
  return 1;
}

export function spinnerControl(c, ctx) {
  const el = document.createElement('div');
  el.className = 'c-spinner';
  el.setAttribute('role', 'spinbutton');
  const up = document.createElement('div');
  up.className = 'arrow up';
  const down = document.createElement('div');
  down.className = 'arrow down';
  el.append(up, down);

  let record = c;
  let drag = null;
  let inFlight = false;
  let waiting = null;

  async function sendSpin(value, gesture) {
    if (inFlight) {
      waiting = {value, gesture};
      return;
    }
    inFlight = true;
    await ctx.edit(record.ref, 'spin', value, {gesture});
    inFlight = false;
    if (waiting) {
      const next = waiting;
      waiting = null;
      sendSpin(next.value, next.gesture);
    }
  }

  el.addEventListener('pointerdown', (e) => {
    if (e.button !== 0 || el.classList.contains('disabled')) return;
    e.preventDefault();
    el.setPointerCapture(e.pointerId);
    const rect = el.getBoundingClientRect();
    drag = {
      startY: e.clientY,
      start: Number(record.value),
      upper: e.clientY < rect.top + rect.height / 2,
      gesture: newGesture(),
      moved: false,
      last: Number(record.value),
    };
    (drag.upper ? up : down).classList.add('pressed');
  });

  el.addEventListener('pointermove', (e) => {
    if (!drag) return;
    const dy = drag.startY - e.clientY;
    if (!drag.moved && Math.abs(dy) < pixelsPerStep) return;
    drag.moved = true;
    const value = spinValue(record, drag.start, Math.trunc(dy / pixelsPerStep) * stepScale(e));
    if (value !== drag.last) {
      drag.last = value;
      sendSpin(value, drag.gesture);
    }
  });

  function release(e) {
    if (!drag) return;
    const ended = drag;
    drag = null;
    up.classList.remove('pressed');
    down.classList.remove('pressed');
    if (!ended.moved && e.type === 'pointerup') {
      const value = spinValue(record, ended.start, (ended.upper ? 1 : -1) * stepScale(e));
      if (value !== ended.start) sendSpin(value, ended.gesture);
    }
  }
  el.addEventListener('pointerup', release);
  el.addEventListener('pointercancel', release);

  return {
    el,
    update(next) {
      record = next;
      el.setAttribute('aria-valuenow', String(next.value));
      el.setAttribute('aria-valuemin', String(next.min));
      el.setAttribute('aria-valuemax', String(next.max));
      el.title = `${next.min} .. ${next.max}, step ${next.step}`;
    },
  };
}
