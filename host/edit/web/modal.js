// A small question over the page: answers true for the first button, false for Cancel or
// Escape.

export function ask(question, yesText = 'OK') {
  return new Promise((resolve) => {
    const overlay = document.createElement('div');
    overlay.className = 'modal-overlay';
    const dialog = document.createElement('div');
    dialog.className = 'modal question';
    dialog.setAttribute('role', 'alertdialog');
    const text = document.createElement('div');
    text.className = 'modal-text';
    text.textContent = question;
    const buttons = document.createElement('div');
    buttons.className = 'modal-buttons';
    const no = document.createElement('button');
    no.className = 'button';
    no.textContent = 'Cancel';
    const yes = document.createElement('button');
    yes.className = 'button primary';
    yes.textContent = yesText;
    buttons.append(no, yes);
    dialog.append(text, buttons);
    overlay.append(dialog);
    document.body.append(overlay);

    function finish(answer) {
      overlay.remove();
      document.removeEventListener('keydown', onKey, true);
      resolve(answer);
    }
    function onKey(e) {
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        finish(false);
      }
    }
    yes.addEventListener('click', () => finish(true));
    no.addEventListener('click', () => finish(false));
    document.addEventListener('keydown', onKey, true);
    yes.focus();
  });
}
