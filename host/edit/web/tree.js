// The map tree (the root map and every sub-map slot by its slot name) and the breadcrumb from
// the root to the current map.

export function mapLabel(map) {
  if (!map) return 'None';
  return map.name ? `${map.name}` : map.class;
}

function samePath(a, b) {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

// Every map of the tree with its path, root first, depth first.
export function mapsOf(tree) {
  const out = [];
  const walk = (map, path, trail) => {
    out.push({map, path, trail});
    for (const s of map.slots || []) {
      if (s.map) walk(s.map, [...path, s.slot], [...trail, s.name]);
    }
  };
  if (tree) walk(tree, [], []);
  return out;
}

// The map at path, or null.
export function mapAt(tree, path) {
  let map = tree;
  for (const slot of path) {
    const s = map && (map.slots || []).find((x) => x.slot === slot);
    map = s ? s.map : null;
  }
  return map || null;
}

function row(className, depth) {
  const r = document.createElement('div');
  r.className = className;
  r.style.paddingLeft = `${4 + depth * 14}px`;
  return r;
}

function span(className, text) {
  const s = document.createElement('span');
  s.className = className;
  s.textContent = text;
  return s;
}

function menuButton(onOpen) {
  const b = document.createElement('button');
  b.type = 'button';
  b.className = 'tree-menu';
  b.textContent = '\u25be';
  b.title = 'New map, clear, copy';
  b.addEventListener('click', (e) => {
    e.stopPropagation();
    const r = b.getBoundingClientRect();
    onOpen(r.left, r.bottom);
  });
  return b;
}

// ctx: navigate(path), slotMenu(path, slot, x, y).
export function drawTree(container, tree, current, ctx) {
  container.replaceChildren();
  if (!tree) return;
  const addMap = (map, path, depth, into) => {
    for (const s of map.slots || []) {
      const slotPath = [...path, s.slot];
      const r = row('tree-slot', depth);
      r.dataset.slot = String(s.slot);
      r.dataset.path = JSON.stringify(slotPath);
      r.append(
          span('tree-slot-name', s.name || `#${s.slot + 1}`),
          span(s.map ? 'tree-map' : 'tree-map empty', mapLabel(s.map)));
      if (s.map) {
        r.append(span('tree-class', s.map.class));
        r.classList.add('has-map');
        r.addEventListener('click', () => ctx.navigate(slotPath));
      }
      if (samePath(slotPath, current)) r.classList.add('current');
      r.append(menuButton((x, y) => ctx.slotMenu(path, s.slot, x, y)));
      r.addEventListener('contextmenu', (e) => {
        e.preventDefault();
        ctx.slotMenu(path, s.slot, e.clientX, e.clientY);
      });
      into.append(r);
      if (s.map) addMap(s.map, slotPath, depth + 1, into);
    }
  };
  const root = row('tree-root has-map', 0);
  root.dataset.path = '[]';
  root.append(span('tree-map', mapLabel(tree)), span('tree-class', tree.class));
  if (current.length === 0) root.classList.add('current');
  root.addEventListener('click', () => ctx.navigate([]));
  container.append(root);
  addMap(tree, [], 1, container);
}

// ctx: navigate(path).
export function drawBreadcrumb(container, crumbs, path, ctx) {
  container.replaceChildren();
  (crumbs || []).forEach((crumb, i) => {
    if (i > 0) container.append(span('crumb-sep', '\u203a'));
    const last = i === crumbs.length - 1;
    const text = crumb.name ? `${crumb.name} (${crumb.class})` : crumb.class;
    const c = document.createElement(last ? 'span' : 'button');
    c.className = last ? 'crumb current' : 'crumb';
    c.textContent = text;
    c.dataset.depth = String(i);
    if (!last) {
      c.type = 'button';
      c.addEventListener('click', () => ctx.navigate(path.slice(0, i)));
    }
    container.append(c);
  });
}
