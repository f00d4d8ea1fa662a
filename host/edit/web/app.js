// The editor page: fetches the state after every answer and draws the toolbar, the map tree,
// the rollouts and the preview from it; follows edits of other tabs with a long poll.

import {getJson, postJson} from './api.js';
import {chooseFiles} from './files.js';
import {closeMenu, showMenu} from './menu.js';
import {ask} from './modal.js';
import {Preview} from './preview.js';
import {drawRollouts, hasControl} from './rollouts.js';
import {drawBreadcrumb, drawTree, mapAt, mapLabel, mapsOf} from './tree.js';

const $ = (id) => document.getElementById(id);

let state = null;
// Messages of failed edits by the control they name.
const errors = new Map();
// Where the pointer last went down, for menus that answer a click.
const pointer = {
  x: 100,
  y: 100
};
const viewSettings = {
  view: 'object',
  output: 'color'
};
const preview =
    new Preview($('preview-canvas'), $('preview-note'), (text) => setStatus(text, 'error'));

function setStatus(text, kind = 'info') {
  const line = $('status');
  line.textContent = text;
  line.className = kind;
}

function reportFailure(answer, what) {
  const ref = answer.data.ref;
  if (ref !== undefined && hasControl(ref)) {
    errors.set(ref, answer.data.error);
    setStatus('');
  } else {
    setStatus(`${what}: ${answer.data.error}`, 'error');
  }
}

// ---- State ----

let refreshing = null;
let refreshAgain = false;

async function loadState() {
  const answer = await getJson('/api/state');
  if (!answer.ok) {
    setStatus(`State: ${answer.data.error}`, 'error');
    return;
  }
  state = answer.data;
  draw();
}

// Fetches the state and redraws; calls made meanwhile fold into one more fetch.
function refresh() {
  if (refreshing) {
    refreshAgain = true;
    return refreshing;
  }
  refreshing = (async () => {
    do {
      refreshAgain = false;
      await loadState();
    } while (refreshAgain);
    refreshing = null;
  })();
  return refreshing;
}

// Fetches the state after an answer; not when the server gave none (its failure stays shown
// in the status line, and the long poll fetches the state once the server answers again).
async function refreshAfter(answer) {
  if (answer.status !== 0) await refresh();
}

// Sends a POST and fetches the state after the answer. Failures are reported, never thrown.
async function post(path, body, what) {
  const answer = await postJson(path, body);
  if (!answer.ok) reportFailure(answer, what);
  await refreshAfter(answer);
  return answer;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Follows changes made elsewhere (another tab): the server answers when the version moves.
async function follow() {
  for (;;) {
    const known = state ? state.version : -1;
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), 30000);
    const answer = await getJson(`/api/wait?version=${known}`, controller.signal);
    clearTimeout(timer);
    if (answer.ok) {
      if (!state || answer.data.version !== state.version) await refresh();
    } else if (!answer.aborted) {
      await sleep(2000);
    }
  }
}

// ---- Edits ----

async function edit(ref, action, value, extra = {}) {
  const body = {ref, action, ...extra};
  if (value !== undefined) body.value = value;
  const answer = await postJson('/api/edit', body);
  if (!answer.ok) {
    reportFailure(answer, 'Edit');
    await refreshAfter(answer);
    return answer;
  }
  errors.clear();
  const data = answer.data;
  if (data.fileDialog && action === 'click') {
    const d = data.fileDialog;
    const files = await chooseFiles({title: d.title, multiple: !!d.multiple, filters: d.filters});
    if (files) return edit(ref, 'click', {files});
  } else if (data.menu && action === 'click') {
    const at = {...pointer};
    const picked = await showMenu(data.menu.items || [], at.x, at.y);
    if (picked) return edit(ref, 'click', {menu: picked});
  }
  await refresh();
  return answer;
}

async function mouse(ref, message, at) {
  const answer = await postJson('/api/mouse', {ref, ...message});
  if (!answer.ok) {
    reportFailure(answer, 'Mouse');
  } else {
    errors.delete(ref);
    if (answer.data.menu) {
      const picked = await showMenu(answer.data.menu.items || [], at.x, at.y);
      if (picked) {
        const again = await postJson('/api/mouse', {ref, ...message, menu: picked});
        if (!again.ok) reportFailure(again, 'Menu');
      }
    }
  }
  await refreshAfter(answer);
}

function navigate(path) {
  errors.clear();
  return post('/api/navigate', {path}, 'Go to map');
}

function newMapIn(path, slot, className) {
  return post('/api/slot', {path, slot, action: 'new', class: className}, 'New map');
}

async function slotMenu(path, slot, x, y) {
  if (!state) return;
  const map = mapAt(state.tree, path);
  const s = map && (map.slots || []).find((entry) => entry.slot === slot);
  if (!s) return;
  const sources = mapsOf(state.tree).map((m, i) => {
    const where = m.trail.length ? m.trail.join(' \u203a ') : 'Root';
    return {text: `${where}: ${mapLabel(m.map)}`, path: m.path, index: i};
  });
  const items = [];
  if (s.map) items.push({text: 'Go into'});
  items.push({text: 'New map', items: (state.classes || []).map((text) => ({text}))});
  items.push({text: 'Clear', enabled: !!s.map});
  items.push({
    text: 'Copy from',
    items: sources.map((m) => ({text: m.text})),
    enabled: sources.length > 0
  });
  const picked = await showMenu(items, x, y);
  if (!picked) return;
  const slotPath = [...path, slot];
  if (picked[0] === 'Go into')
    await navigate(slotPath);
  else if (picked[0] === 'New map')
    await newMapIn(path, slot, picked[1]);
  else if (picked[0] === 'Clear')
    await post('/api/slot', {path, slot, action: 'clear'}, 'Clear slot');
  else if (picked[0] === 'Copy from') {
    const source = sources.find((m) => m.text === picked[1]);
    if (source)
      await post('/api/slot', {path, slot, action: 'copy', from: source.path}, 'Copy map');
  }
}

// A map button of the current map: into its sub-map, or a new map for an empty slot.
async function openSlot(slot, x, y) {
  if (!state) return;
  const path = state.path || [];
  const map = mapAt(state.tree, path);
  const s = map && (map.slots || []).find((entry) => entry.slot === slot);
  if (s && s.map) {
    await navigate([...path, slot]);
    return;
  }
  const picked = await showMenu(
      [{text: 'New map', items: (state.classes || []).map((text) => ({text}))}], x, y);
  if (picked) await newMapIn(path, slot, picked[1]);
}

const rolloutContext = {
  edit,
  mouse,
  openSlot,
  slotMenu: (slot, x, y) => slotMenu(state ? state.path || [] : [], slot, x, y),
  toggleRollout: (index, open) => post('/api/rollout', {index, open}, 'Rollout'),
  status: (text) => setStatus(text, 'error'),
};

// ---- Files ----

function baseName(file) {
  return file ? file.slice(file.lastIndexOf('/') + 1) : '';
}

function dirName(file) {
  const cut = file ? file.lastIndexOf('/') : -1;
  return cut < 0 ? '' : file.slice(0, cut);
}

async function discardChanges() {
  if (!state || !state.dirty) return true;
  return ask('The scene has unsaved changes. Discard them?', 'Discard');
}

async function openScene() {
  if (!(await discardChanges())) return;
  const files = await chooseFiles(
      {title: 'Open scene', filters: [['Scenes', '*.json']], dir: dirName(state && state.file)});
  if (!files) return;
  const answer = await post('/api/open', {file: files[0]}, 'Open');
  if (answer.ok) setStatus(`Opened ${files[0]}`);
}

async function saveAs() {
  const file = state ? state.file : '';
  const files = await chooseFiles({
    title: 'Save scene as',
    filters: [['Scenes', '*.json']],
    saveName: baseName(file) || 'scene.json',
    dir: dirName(file),
  });
  if (!files) return;
  const answer = await post('/api/save', {file: files[0]}, 'Save');
  if (answer.ok) setStatus(`Saved ${files[0]}`);
}

async function save() {
  if (!state || !state.file) return saveAs();
  const answer = await post('/api/save', {}, 'Save');
  if (answer.ok) setStatus(`Saved ${state.file}`);
}

async function renderToFile() {
  const render = state ? state.render : {};
  const chosen = await chooseFiles({
    title: 'Render to file',
    filters: [['PNG', '*.png'], ['OpenEXR', '*.exr']],
    saveName: `${baseName(state && state.file).replace(/\.json$/i, '') || 'render'}.png`,
    dir: dirName(state && state.file),
    okText: 'Render',
    fields: [
      {name: 'width', label: 'Width', value: render.width || 256},
      {name: 'height', label: 'Height', value: render.height || 256},
    ],
  });
  if (!chosen) return;
  setStatus(`Rendering ${chosen.names[0]}\u2026`);
  const body = {
    file: chosen.names[0],
    ...chosen.fields,
    view: viewSettings.view,
    output: viewSettings.output
  };
  const answer = await post('/api/render', body, 'Render');
  if (answer.ok) setStatus(`Rendered ${chosen.names[0]}`);
}

async function newScene(e) {
  if (!state) return;
  const r = e.currentTarget.getBoundingClientRect();
  const picked = await showMenu((state.classes || []).map((text) => ({text})), r.left, r.bottom);
  if (!picked || !(await discardChanges())) return;
  const answer = await post('/api/new', {class: picked[0]}, 'New');
  if (answer.ok) setStatus(`New ${picked[0]}`);
}

const undo = () => post('/api/undo', {}, 'Undo');
const redo = () => post('/api/redo', {}, 'Redo');

// ---- Drawing ----

function fillSelect(select, values, chosen) {
  const texts = [...select.options].map((o) => o.value);
  if (texts.length !== values.length || texts.some((t, i) => t !== values[i])) {
    select.replaceChildren(
        ...values.map((v) => {
          const o = document.createElement('option');
          o.value = v;
          o.textContent = v;
          return o;
        }),
    );
  }
  if (chosen !== undefined) select.value = chosen;
}

function drawToolbar() {
  const name = state.file || '(new scene)';
  $('file-name').textContent = name;
  $('dirty-mark').hidden = !state.dirty;
  document.title =
      `${state.dirty ? '\u25cf ' : ''}${baseName(state.file) || 'new scene'} \u2013 Zelkan editor`;
  $('undo').disabled = !state.canUndo;
  $('redo').disabled = !state.canRedo;
}

function drawPreviewSettings() {
  const render = state.render || {};
  fillSelect($('object'), state.objects || [], render.object);
  fillSelect($('output'), state.outputs || ['color'], viewSettings.output);
  const frame = $('frame');
  if (document.activeElement !== frame) frame.value = String(render.frame ?? 0);
  const slider = $('frame-slider');
  slider.max = String(Math.max(100, Math.ceil(Number(render.frame) || 0)));
  slider.value = String(render.frame ?? 0);
  $('preview-canvas').style.aspectRatio = `${render.width || 1} / ${render.height || 1}`;
}

let drawnTree = '';

function draw() {
  drawToolbar();
  const path = state.path || [];
  // The tree and the breadcrumb are built again only when they change, so a click on them is
  // never lost to a redraw.
  const treeShape = JSON.stringify([state.tree, state.breadcrumb, path]);
  if (treeShape !== drawnTree) {
    drawnTree = treeShape;
    drawTree($('tree'), state.tree, path, {navigate, slotMenu});
    drawBreadcrumb($('breadcrumb'), state.breadcrumb, path, {navigate});
  }
  const crumbs = state.breadcrumb || [];
  const scope = JSON.stringify([path, crumbs.length ? crumbs[crumbs.length - 1].class : '']);
      drawRollouts($('rollouts'), scope, state.rollouts, errors, rolloutContext);
      drawPreviewSettings(); preview.show(viewSettings, state.version, state.render);
      document.body.dataset.version = String(state.version);
}

// ---- Wiring ----

function setFrame(value) {
  const frame = Number(value);
  if (!Number.isFinite(frame)) {
    setStatus(`Frame: "${value}" is no number`, 'error');
    return;
  }
  post('/api/render-settings', {frame}, 'Frame');
}

function wire() {
  $('new').addEventListener('click', newScene);
  $('open').addEventListener('click', openScene);
  $('save').addEventListener('click', save);
  $('save-as').addEventListener('click', saveAs);
  $('undo').addEventListener('click', undo);
  $('redo').addEventListener('click', redo);
  $('render').addEventListener('click', renderToFile);
  $('view').addEventListener('change', (e) => {
    viewSettings.view = e.target.value;
    if (state) preview.show(viewSettings, state.version, state.render);
  });
  $('output').addEventListener('change', (e) => {
    viewSettings.output = e.target.value;
    if (state) preview.show(viewSettings, state.version, state.render);
  });
  $('object').addEventListener(
      'change', (e) => post('/api/render-settings', {object: e.target.value}, 'Object'));
  $('frame').addEventListener('change', (e) => setFrame(e.target.value));
  $('frame').addEventListener('keydown', (e) => {
    if (e.key === 'Enter') e.target.blur();
  });
  $('frame-slider').addEventListener('change', (e) => setFrame(e.target.value));
  $('frame-slider').addEventListener('input', (e) => ($('frame').value = e.target.value));

  document.addEventListener(
      'mousedown',
      (e) => {
        pointer.x = e.clientX;
        pointer.y = e.clientY;
      },
      true,
  );
  document.addEventListener('keydown', (e) => {
    if (document.querySelector('.modal-overlay')) return;
    const typing =
        e.target.matches && e.target.matches('input[type=text], input[type=number], textarea');
    const key = e.key.toLowerCase();
    if (!(e.ctrlKey || e.metaKey) || e.altKey) return;
    if (key === 's') {
      e.preventDefault();
      if (e.shiftKey)
        saveAs();
      else
        save();
    } else if (key === 'o') {
      e.preventDefault();
      openScene();
    } else if (!typing && key === 'z') {
      e.preventDefault();
      closeMenu();
      if (e.shiftKey)
        redo();
      else
        undo();
    } else if (!typing && key === 'y') {
      e.preventDefault();
      closeMenu();
      redo();
    }
  });
  window.addEventListener('unhandledrejection', (e) => {
    setStatus(`Page: ${e.reason && e.reason.message ? e.reason.message : e.reason}`, 'error');
    e.preventDefault();
  });
}

// The token came in the address only to set the cookie: keep it out of the address bar.
if (new URLSearchParams(location.search).has('token'))
  history.replaceState(null, '', location.pathname);
wire();
refresh().then(follow);
