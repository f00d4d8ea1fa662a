// Pop-up menus: a tree of entries {text, items?, enabled?, separator?} shown at a point.
// showMenu answers the texts from the top level down to the picked entry, or null when the menu
// is dismissed (Escape, a click elsewhere, another menu opened).

let closeOpenMenu = null;

function placeWithinWindow(panel, x, y) {
  const rect = panel.getBoundingClientRect();
  const left = Math.max(0, Math.min(x, window.innerWidth - rect.width - 2));
  const top = Math.max(0, Math.min(y, window.innerHeight - rect.height - 2));
  panel.style.left = `${left}px`;
  panel.style.top = `${top}px`;
}

function isLeaf(item) {
  return !Array.isArray(item.items) || item.items.length === 0;
}

export function closeMenu() {
  if (closeOpenMenu) closeOpenMenu(null);
}

export function showMenu(items, x, y) {
  closeMenu();
  return new Promise((resolve) => {
    const panels = [];

    function removePanelsFrom(level) {
      while (panels.length > level) panels.pop().remove();
    }

    function finish(path) {
      removePanelsFrom(0);
      document.removeEventListener('mousedown', onOutside, true);
      document.removeEventListener('keydown', onKey, true);
      window.removeEventListener('blur', onBlur);
      closeOpenMenu = null;
      resolve(path);
    }

    function onOutside(e) {
      if (!panels.some((p) => p.contains(e.target))) finish(null);
    }

    function onKey(e) {
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        finish(null);
      }
    }

    function onBlur() {
      finish(null);
    }

    function open(entries, level, left, top, prefix) {
      removePanelsFrom(level);
      const panel = document.createElement('div');
      panel.className = 'popup-menu';
      panel.setAttribute('role', 'menu');
      for (const item of entries) {
        if (item.separator) {
          const line = document.createElement('div');
          line.className = 'menu-separator';
          panel.append(line);
          continue;
        }
        const row = document.createElement('div');
        row.className = 'menu-item';
        row.setAttribute('role', 'menuitem');
        row.textContent = item.text;
        const enabled = item.enabled !== false;
        if (!enabled) row.classList.add('disabled');
        const path = [...prefix, item.text];
        if (!isLeaf(item)) {
          row.classList.add('submenu');
          const openSub = () => {
            if (!enabled) return;
            for (const r of panel.children) r.classList.remove('open');
            row.classList.add('open');
            const r = row.getBoundingClientRect();
            open(item.items, level + 1, r.right - 2, r.top - 3, path);
          };
          row.addEventListener('mouseenter', openSub);
          row.addEventListener('click', openSub);
        } else {
          row.addEventListener('mouseenter', () => {
            removePanelsFrom(level + 1);
            for (const r of panel.children) r.classList.remove('open');
          });
          row.addEventListener('click', () => {
            if (enabled) finish(path);
          });
        }
        panel.append(row);
      }
      document.body.append(panel);
      panels.push(panel);
      placeWithinWindow(panel, left, top);
    }

    closeOpenMenu = finish;
    open(items, 0, x, y, []);
    // Listen from the next event on, so the click that opened the menu does not close it.
    setTimeout(() => {
      if (closeOpenMenu !== finish) return;
      document.addEventListener('mousedown', onOutside, true);
      document.addEventListener('keydown', onKey, true);
      window.addEventListener('blur', onBlur);
    }, 0);
  });
}
