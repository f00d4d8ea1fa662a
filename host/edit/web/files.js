// The file chooser over the editor's root folder (GET /api/files). chooseFiles answers the
// chosen names relative to the root, or null when cancelled.
//
// options: title; filters [[description, "*.png;*.jpg"], ...]; multiple (pick several files);
// saveName (a name field for "save as": the answer is the typed name in the shown folder);
// dir (the folder to start in); fields ([{name, label, value}] number fields whose values come
// back in the answer's fields member).

import {getJson, query} from './api.js';
import {ask} from './modal.js';

function globToRegExp(glob) {
  const escaped = glob.trim().replace(/[.+^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`^${escaped.replace(/\*/g, '.*').replace(/\?/g, '.')}$`, 'i');
}

function matcher(pattern) {
  const globs = (pattern || '*').split(';').filter((g) => g.trim() !== '');
  const res = globs.map(globToRegExp);
  return (name) => res.length === 0 || res.some((re) => re.test(name));
}

function joinPath(dir, name) {
  return dir ? `${dir}/${name}` : name;
}

function parentOf(dir) {
  const cut = dir.lastIndexOf('/');
  return cut < 0 ? '' : dir.slice(0, cut);
}

function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  return e;
}

export function chooseFiles(options) {
  const filters =
      options.filters && options.filters.length ? options.filters : [['All files', '*']];
  return new Promise((resolve) => {
    const overlay = element('div', 'modal-overlay');
    const dialog = element('div', 'modal file-dialog');
    dialog.setAttribute('role', 'dialog');
    const title = element('div', 'modal-title', options.title || 'Choose a file');
    const where = element('div', 'file-where');
    const list = element('div', 'file-list');
    list.tabIndex = 0;
    const error = element('div', 'file-error');
    const filterSelect = element('select', 'file-filter');
    for (const [description, pattern] of filters) {
      const option = element('option', '', `${description} (${pattern})`);
      filterSelect.append(option);
    }
    const nameInput = element('input', 'file-name');
    nameInput.type = 'text';
    nameInput.spellcheck = false;
    const extra = element('div', 'file-fields');
    const fieldInputs = {};
    for (const f of options.fields || []) {
      const label = element('label', '', `${f.label} `);
      const input = element('input');
      input.type = 'number';
      input.min = '1';
      input.value = String(f.value);
      input.name = f.name;
      fieldInputs[f.name] = input;
      label.append(input);
      extra.append(label);
    }
    const ok = element(
        'button', 'button primary',
        options.okText || (options.saveName !== undefined ? 'Save' : 'Open'));
    const cancel = element('button', 'button', 'Cancel');
    const buttons = element('div', 'modal-buttons');
    buttons.append(cancel, ok);
    dialog.append(title, where, list);
    if (options.saveName !== undefined) {
      nameInput.value = options.saveName;
      const row = element('label', 'file-name-row', 'Name: ');
      row.append(nameInput);
      dialog.append(row);
    }
    dialog.append(filterSelect);
    if (options.multiple)
      dialog.append(element('div', 'file-hint', 'Ctrl+click picks several files.'));
    if (options.fields) dialog.append(extra);
    dialog.append(error, buttons);
    overlay.append(dialog);
    document.body.append(overlay);

    let dir = options.dir || '';
    let selected = new Set();
    let entries = [];

    function finish(answer) {
      overlay.remove();
      document.removeEventListener('keydown', onKey, true);
      resolve(answer);
    }

    function answerWith(names) {
      if (!options.fields) return finish(names);
      const fields = {};
      for (const [name, input] of Object.entries(fieldInputs)) fields[name] = Number(input.value);
      finish({names, fields});
    }

    let asking = false;

    async function accept() {
      if (options.saveName !== undefined) {
        const name = nameInput.value.trim();
        if (!name) {
          error.textContent = 'Type a file name.';
          return;
        }
        if (entries.some((e) => !e.dir && e.name === name)) {
          asking = true;
          const replace = await ask(`${joinPath(dir, name)} exists. Replace it?`, 'Replace');
          asking = false;
          if (!replace) return;
        }
        answerWith([name.includes('/') ? name : joinPath(dir, name)]);
        return;
      }
      if (selected.size === 0) {
        error.textContent = 'Pick a file.';
        return;
      }
      answerWith([...selected].map((name) => joinPath(dir, name)));
    }

    function onKey(e) {
      if (asking) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        finish(null);
      } else if (e.key === 'Enter' && e.target.tagName !== 'BUTTON') {
        e.preventDefault();
        accept();
      }
    }

    function drawList() {
      list.replaceChildren();
      const matches = matcher(filters[filterSelect.selectedIndex][1]);
      if (dir) {
        const up = element('div', 'file-entry dir', '..');
        up.addEventListener('dblclick', () => load(parentOf(dir)));
        up.addEventListener('click', () => load(parentOf(dir)));
        list.append(up);
      }
      const shown = entries.filter((e) => e.dir || matches(e.name))
                        .sort(
                            (a, b) =>
                                (a.dir === b.dir ? a.name.localeCompare(b.name) :
                                     a.dir       ? -1 :
                                                   1));
      for (const entry of shown) {
        const row = element('div', entry.dir ? 'file-entry dir' : 'file-entry', entry.name);
        row.dataset.name = entry.name;
        if (selected.has(entry.name)) row.classList.add('selected');
        if (entry.dir) {
          row.addEventListener('click', () => load(joinPath(dir, entry.name)));
        } else {
          row.addEventListener('click', (e) => {
            if (options.multiple && (e.ctrlKey || e.metaKey)) {
              if (selected.has(entry.name))
                selected.delete(entry.name);
              else
                selected.add(entry.name);
            } else {
              selected = new Set([entry.name]);
            }
            if (options.saveName !== undefined) nameInput.value = entry.name;
            error.textContent = '';
            drawList();
          });
          row.addEventListener('dblclick', () => {
            selected = new Set([entry.name]);
            if (options.saveName !== undefined) nameInput.value = entry.name;
            accept();
          });
        }
        list.append(row);
      }
      if (shown.length === 0) list.append(element('div', 'file-empty', '(no files)'));
    }

    async function load(folder) {
      const answer = await getJson(`/api/files?${query({dir: folder})}`);
      if (!answer.ok) {
        error.textContent = answer.data.error;
        return;
      }
      dir = typeof answer.data.dir === 'string' ? answer.data.dir : folder;
      entries = Array.isArray(answer.data.entries) ? answer.data.entries : [];
      selected = new Set();
      where.textContent = `root/${dir}`;
      error.textContent = '';
      drawList();
    }

    filterSelect.addEventListener('change', drawList);
    ok.addEventListener('click', accept);
    cancel.addEventListener('click', () => finish(null));
    overlay.addEventListener('mousedown', (e) => {
      if (e.target === overlay) finish(null);
    });
    document.addEventListener('keydown', onKey, true);
    load(dir);
    (options.saveName !== undefined ? nameInput : list).focus();
  });
}
