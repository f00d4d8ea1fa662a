// The plain controls of a rollout: each factory takes a control record of the state and the
// rollout context, and answers {el, update(control)}. The element is placed by rollouts.js;
// update shows a newer record of the same control. Nothing here decides a value or a greying:
// a user's input becomes an edit request, and what the control shows comes from the state.

export const rowHeight = 13;

function element(tag, className, text) {
  const e = document.createElement(tag);
  e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

// Runs action on a click or on Space/Enter while focused, unless the control is greyed.
function onActivate(el, action) {
  el.addEventListener('click', (e) => {
    if (!el.classList.contains('disabled')) action(e);
  });
  el.addEventListener('keydown', (e) => {
    if ((e.key === ' ' || e.key === 'Enter') && !el.classList.contains('disabled')) {
      e.preventDefault();
      const r = el.getBoundingClientRect();
      action({clientX: r.left, clientY: r.bottom});
    }
  });
}

function captionControl(className) {
  return () => {
    const el = element('div', className);
    return {el, update: (c) => (el.textContent = c.text || '')};
  };
}

function groupControl() {
  const el = element('div', 'c-group');
  const frame = element('div', 'c-group-frame');
  const title = element('span', 'c-group-title');
  el.append(frame, title);
  return {
    el,
    update(c) {
      title.textContent = c.text || '';
      title.hidden = !c.text;
    },
  };
}

function imageControl(c, ctx) {
  const el = element('div', 'c-image');
  el.tabIndex = 0;
  onActivate(el, () => ctx.edit(c.ref, 'click'));
  return {el, update: (record) => (el.textContent = record.text || '')};
}

// An edit field sends what was typed on Enter or when it loses the focus; Escape shows the
// state's text again. While the user types, a state refresh leaves the typed text alone.
function editControl(c, ctx) {
  const el = element('input', 'c-edit');
  el.type = 'text';
  el.spellcheck = false;
  el.autocomplete = 'off';
  let typed = false;
  let shown = '';
  const commit = () => {
    if (!typed) return;
    typed = false;
    ctx.edit(c.ref, 'type', el.value);
  };
  el.addEventListener('input', () => (typed = true));
  el.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') {
      e.preventDefault();
      typed = true;
      commit();
    } else if (e.key === 'Escape') {
      typed = false;
      el.value = shown;
    }
  });
  el.addEventListener('blur', commit);
  return {
    el,
    update(record) {
      shown = record.text || '';
      el.disabled = !record.enabled;
      if (!typed && el.value !== shown) el.value = shown;
    },
  };
}

function comboControl(c, ctx) {
  const el = element('select', 'c-combo');
  let items = null;
  el.addEventListener('change', () => ctx.edit(c.ref, 'select', el.selectedIndex));
  return {
    el,
    update(record) {
      const next = record.items || [];
      if (!items || items.length !== next.length || items.some((t, i) => t !== next[i])) {
        el.replaceChildren(...next.map((text) => element('option', '', text)));
        items = next.slice();
      }
      el.selectedIndex = typeof record.selection === 'number' ? record.selection : -1;
      el.disabled = !record.enabled;
    },
  };
}

// A list box: its rows in a scrolled box of the control's height. Arrow keys pick the
// neighbouring entry.
function listControl(c, ctx) {
  const el = element('div', 'c-list');
  el.tabIndex = 0;
  el.setAttribute('role', 'listbox');
  let count = 0;
  let selection = -1;
  let texts = [];
  const pick = (index) => {
    if (el.classList.contains('disabled') || index < 0 || index >= count) return;
    ctx.edit(c.ref, 'select', index);
  };
  el.addEventListener('click', (e) => {
    const row = e.target.closest('.c-list-item');
    if (row) pick(Number(row.dataset.index));
  });
  el.addEventListener('keydown', (e) => {
    if (e.key === 'ArrowDown')
      pick(selection + 1);
    else if (e.key === 'ArrowUp')
      pick(Math.max(0, selection - 1));
    else
      return;
    e.preventDefault();
  });
  return {
    el,
    update(record) {
      const next = record.items || [];
      if (next.length !== texts.length || next.some((t, i) => t !== texts[i])) {
        el.replaceChildren(
            ...next.map((text, i) => {
              const row = element('div', 'c-list-item', text);
              row.dataset.index = String(i);
              row.setAttribute('role', 'option');
              return row;
            }),
        );
        texts = next.slice();
      }
      count = next.length;
      selection = typeof record.selection === 'number' ? record.selection : -1;
      el.setAttribute('aria-disabled', String(!record.enabled));
      el.tabIndex = record.enabled ? 0 : -1;
      for (const row of el.children) {
        const on = Number(row.dataset.index) === selection;
        row.classList.toggle('selected', on);
        row.setAttribute('aria-selected', String(on));
      }
      // Scrolled once the list is on the page: the picked entry in view.
      requestAnimationFrame(() => {
        const chosen = el.children[selection];
        if (!chosen) return;
        const top = chosen.offsetTop;
        if (top < el.scrollTop || top + chosen.offsetHeight > el.scrollTop + el.clientHeight) {
          el.scrollTop = top;
        }
      });
    },
  };
}

// Check boxes and radio buttons: a box (or a dot) and the caption; a click is a user's click.
function markControl(className) {
  return (c, ctx) => {
    const el = element('div', className);
    el.tabIndex = 0;
    el.setAttribute('role', className === 'c-radio' ? 'radio' : 'checkbox');
    const mark = element('span', 'mark');
    const caption = element('span', 'caption');
    el.append(mark, caption);
    onActivate(el, () => ctx.edit(c.ref, 'click'));
    return {
      el,
      update(record) {
        caption.textContent = record.text || '';
        el.classList.toggle('checked', !!record.checked);
        el.setAttribute('aria-checked', String(!!record.checked));
        el.tabIndex = record.enabled ? 0 : -1;
      },
    };
  };
}

function buttonControl(className) {
  return (c, ctx) => {
    const el = element('button', className);
    el.type = 'button';
    el.addEventListener('click', () => ctx.edit(c.ref, 'click'));
    return {
      el,
      update(record) {
        el.textContent = record.text || '';
        el.title = record.text || '';
        el.disabled = !record.enabled;
        el.classList.toggle('checked', !!record.checked);
      },
    };
  };
}

// A map button shows the map's name; with a slot, a click goes into the sub-map there (or
// offers the classes when the slot is empty) and the context menu acts on the slot.
function mapButtonControl(c, ctx) {
  const el = element('button', 'c-mapbutton');
  el.type = 'button';
  let slot = c.slot;
  el.addEventListener('click', (e) => {
    if (typeof slot === 'number')
      ctx.openSlot(slot, e.clientX, e.clientY);
    else
      ctx.edit(c.ref, 'click');
  });
  el.addEventListener('contextmenu', (e) => {
    if (typeof slot !== 'number' || el.disabled) return;
    e.preventDefault();
    ctx.slotMenu(slot, e.clientX, e.clientY);
  });
  return {
    el,
    update(record) {
      slot = record.slot;
      el.textContent = record.text || 'None';
      el.title = record.text || 'None';
      el.disabled = !record.enabled;
      el.classList.toggle('empty', !record.text || record.text === 'None');
    },
  };
}

function toHex(color) {
  const part = (v) => {
    const n = Math.round(Math.min(1, Math.max(0, Number(v) || 0)) * 255);
    return n.toString(16).padStart(2, '0');
  };
  return `#${part(color[0])}${part(color[1])}${part(color[2])}`;
}

function fromHex(hex) {
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
}

function colorControl(c, ctx) {
  const el = element('input', 'c-color');
  el.type = 'color';
  el.addEventListener('change', () => ctx.edit(c.ref, 'color', fromHex(el.value)));
  return {
    el,
    update(record) {
      const hex = toHex(Array.isArray(record.color) ? record.color : [0, 0, 0]);
      if (el.value !== hex) el.value = hex;
      el.disabled = !record.enabled;
      el.title = (record.color || []).map((v) => Number(v).toFixed(3)).join(', ');
    },
  };
}

export const controlFactories = {
  static: captionControl('c-static'),
  group: groupControl,
  image: imageControl,
  edit: editControl,
  combo: comboControl,
  list: listControl,
  check: markControl('c-check'),
  radio: markControl('c-radio'),
  checkbutton: buttonControl('c-checkbutton'),
  button: buttonControl('c-button'),
  mapbutton: mapButtonControl,
  color: colorControl,
};
