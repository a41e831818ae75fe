// SPDX-License-Identifier: MIT
// The page: frmForma and Oprog as a document (their markup made from the
// engine's tables at build time), over the game compiled to WebAssembly
// (game.js). Every event the page sees is forwarded to the game in one call;
// the game pushes its changes back into window.tarlinaPage while that call
// runs, and the board is painted once the call returns.
// It sets up once the first frame with the laid-out board is on the screen
// (board.js): nothing of it lies on the way to that frame.
"use strict";

tarlinaBoard.shown.then((module) => {
  const T = tarlinaTables;
  const {width: kBoardWidth, height: kBoardHeight, pitch: kCellPitch, columns: kColumns, rows: kRows} = T.board;
  const kKeys = T.keys, kModifiers = T.modifiers, kButtons = T.buttons, kFocus = T.focus;

  const $ = (id) => document.getElementById(id);
  const stage = $("stage");
  const canvas = $("board"), marks = $("marks"), grid = $("cells"), list = $("List1"), next = $("Command1");
  const nonStop = $("MenuNonStop"), about = $("Oprog"), speech = $("speech"), link = $("OprogLink");
  const help = $("HelpWindow");

  // ---- The board's twenty cells. ----
  // A list box of cells, not a grid: each cell's name says its row and
  // column already, and a screen reader adds a table's own (its size, a
  // whole row on entry, "столбец 2" after each cell) to a grid's cells.
  const cells = [];
  for (let row = 0; row < kRows; ++row) {
    for (let column = 0; column < kColumns; ++column) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "option");
      cell.id = `cell-${column}-${row}`;
      cell.tabIndex = column === 0 && row === 0 ? 0 : -1;
      cell.setAttribute("aria-selected", String(column === 0 && row === 0));
      // In the window's pixels (page.css), as the board is laid out.
      cell.style.left = `calc(${kCellPitch * column} * var(--px))`;
      cell.style.top = `calc(${kCellPitch * row} * var(--px))`;
      cell.dataset.column = String(column);
      cell.dataset.row = String(row);
      grid.appendChild(cell);
      cells.push(cell);
    }
  }
  const cellAt = (column, row) => cells[row * kColumns + column];

  let m = module; // the engine module, the game started; null after "Выход"
  let timer = 0;
  let cellNamesStale = true; // the board was first painted before this page set up
  let roving = {column: 0, row: 0}; // the game's focus cell
  let frameShown = false;
  let outlined = [], outlining = [];

  // ---- Calls into the game. ----
  let depth = 0;
  const focusReports = []; // focus moves made while a call runs, reported after it
  function act(call) {
    if (!m) return undefined;
    ++depth;
    let result;
    try {
      result = call();
    } finally {
      --depth;
    }
    if (depth === 0) {
      // A screen reader speaks a focus move at once but a live region's
      // words only after a short wait: with words to say, the move waits
      // until they are queued (or until a key comes).
      const target = movedInCall;
      movedInCall = null;
      if (target !== null && announcedInCall && !choosing) deferFocus(target);
      else if (target !== null) focusOn(target);
      announcedInCall = false;
      settle();
    }
    return result;
  }
  function settle() {
    while (m && focusReports.length) {
      const [target, byKeyboard] = focusReports.shift();
      act(() => m._tarlina_focus(target, byKeyboard ? 1 : 0));
    }
    if (tarlinaBoard.paint() || cellNamesStale) {
      cellNamesStale = false;
      if (m) for (const cell of cells) cell.setAttribute("aria-label", m.UTF8ToString(m._tarlina_cell_name(+cell.dataset.column, +cell.dataset.row)));
    }
    if (m) describeLines();
  }

  // A listed meaning is described by its two cells in the game's words
  // ("ряд 1, столбцы 2 и 3"), so a screen reader on the line hears which
  // cards made it; the question and "Ничего!!!" get no description.
  function describeLines() {
    for (const [line, item] of [...list.children].entries()) {
      if (item.dataset.described) continue;
      item.dataset.described = "true";
      const words = m.UTF8ToString(m._tarlina_line_description(line));
      if (!words) continue;
      const description = document.createElement("span");
      description.id = `${item.id}-cells`;
      description.textContent = words;
      lineCells.appendChild(description);
      item.setAttribute("aria-describedby", description.id);
    }
  }
  // The words stand beside the list, hidden, so a line's own text stays
  // the line; they go with the list's lines.
  const lineCells = document.createElement("div");
  lineCells.hidden = true;
  list.after(lineCells);

  // ---- What the game pushes (web/src/main_window.cpp). ----
  window.tarlinaPage = {
    boardChanged() {
      tarlinaBoard.changed();
    },
    listAppend(text, spoken) {
      const item = document.createElement("li");
      item.setAttribute("role", "option");
      item.setAttribute("aria-selected", "false");
      item.id = `List1-${list.children.length}`;
      item.textContent = text;
      if (spoken !== text) item.setAttribute("aria-label", spoken);
      list.appendChild(item);
      item.scrollIntoView({block: "nearest"});
    },
    listClear() {
      list.replaceChildren();
      lineCells.replaceChildren();
      list.removeAttribute("aria-activedescendant");
    },
    timer(intervalMs) {
      // Started (an interval above 0): the first tick a full interval from now.
      clearInterval(timer);
      timer = intervalMs > 0 ? setInterval(() => act(() => m._tarlina_timer_tick()), intervalMs) : 0;
    },
    next(on) {
      next.disabled = !on;
    },
    nonStop(on) {
      nonStop.setAttribute("aria-checked", String(on));
    },
    focusFrame(column, row, shown) {
      roving = {column, row};
      frameShown = shown;
      for (const cell of cells) {
        cell.tabIndex = -1;
        cell.setAttribute("aria-selected", "false");
      }
      const cell = cellAt(column, row);
      cell.tabIndex = 0;
      // The focused cell is the selected one, so a screen reader adds no
      // "не выбрано" to its name.
      cell.setAttribute("aria-selected", "true");
      if (grid.contains(document.activeElement) && document.activeElement !== cell) cell.focus();
      drawMarks();
    },
    outlineStart() {
      outlining = [];
    },
    outlineCell(column, row) {
      outlining.push({column, row});
    },
    outlineEnd() {
      outlined = outlining;
      drawMarks();
    },
    moveFocus(target) {
      // Made when the call is over: words said in the same call go first.
      if (depth > 0) movedInCall = target;
      else focusOn(target);
    },
    showAbout() {
      openDialog(about);
    },
    showHelp() {
      openDialog(help);
    },
    open(address) {
      window.open(address, "_blank", "noopener");
    },
    exit() {
      exitGame();
    },
    announce(text) {
      // A screen reader drops a live region's words equal to those it got
      // last (Orca takes them for a repeated event), so an equal message
      // in a row gets a no-break space, which is not heard.
      const line = document.createElement("p");
      line.textContent = text === lastAnnounced ? `${text}\u00a0` : text;
      lastAnnounced = line.textContent;
      announcedInCall = true;
      // Words said are not read again with the page (a screen reader reads
      // the whole page as it loads, the live region too): a line leaves the
      // accessibility tree once the screen reader has surely taken it.
      setTimeout(() => line.setAttribute("aria-hidden", "true"), kWordsKeptMs);
      speech.appendChild(line);
      while (speech.children.length > 8) speech.firstChild.remove();
    },
  };
  let lastAnnounced = "";
  const kWordsKeptMs = 5000;
  let announcedInCall = false; // words went to the live region in this call
  let movedInCall = null; // where the game moved the focus in this call

  function focusOn(target) {
    if (target === kFocus.Next) next.focus();
    else if (target === kFocus.List) list.focus();
    else if (target === kFocus.Board) cellAt(roving.column, roving.row).focus();
    // A menu whose item moved the focus closes once the focus has left it.
    if (openMenu >= 0 && !menus[openMenu].popup.contains(document.activeElement)) {
      focusBeforeMenu = null;
      hideMenus();
    }
  }
  // Long enough for the words to reach the screen reader's queue (it
  // gathers a live region's changes for a tenth of a second), short against
  // the words themselves.
  const kFocusAfterWordsMs = 400;
  let deferredFocus = null;
  function deferFocus(target) {
    clearTimeout(deferredFocus?.timer);
    deferredFocus = {target, timer: setTimeout(applyDeferredFocus, kFocusAfterWordsMs)};
    document.documentElement.dataset.focusPending = "true";
  }
  function applyDeferredFocus() {
    if (!deferredFocus) return;
    clearTimeout(deferredFocus.timer);
    const {target} = deferredFocus;
    deferredFocus = null;
    delete document.documentElement.dataset.focusPending;
    if (m) act(() => focusOn(target));
  }

  // ---- The marks over the board, in whole device pixels. ----
  // Device pixels per board pixel: the canvas's size on the screen.
  function markScale() {
    return (canvas.getBoundingClientRect().width * (devicePixelRatio || 1)) / kBoardWidth;
  }
  function drawMarks() {
    if (!m) return;
    const scale = markScale();
    const width = Math.round(kBoardWidth * scale), height = Math.round(kBoardHeight * scale);
    if (marks.width !== width || marks.height !== height) {
      marks.width = width;
      marks.height = height;
    }
    // One canvas pixel to a device pixel, from the board's corner: the
    // canvas's size in the board's own CSS pixels (scaled or not) times the
    // part of the board's device pixels it covers.
    const boardWidth = parseFloat(getComputedStyle(canvas).width);
    const size = `${(boardWidth * width) / (kBoardWidth * scale)}px ${(boardWidth * height) / (kBoardWidth * scale)}px`;
    if (marks.dataset.size !== size) {
      marks.dataset.size = size;
      [marks.style.width, marks.style.height] = size.split(" ");
    }
    const pen = marks.getContext("2d");
    pen.clearRect(0, 0, width, height);
    const draw = (kind, {column, row}) => {
      const at = m._tarlina_mark_bands(kind, column, row, scale) >> 2;
      const bands = m.HEAP32;
      for (let n = 0; n < bands[at]; ++n) {
        const [x, y, w, h, red, green, blue] = bands.subarray(at + 1 + 7 * n, at + 8 + 7 * n);
        pen.fillStyle = `rgb(${red}, ${green}, ${blue})`;
        pen.fillRect(x, y, w, h);
      }
    };
    for (const cell of outlined) draw(1, cell);
    if (frameShown) draw(0, roving);
  }

  // The page follows the window's size (the first scaling ran in index.html).
  const rescale = () => {
    tarlinaBoard.setBlocks(tarlinaScale().blocks);
    if (depth === 0) settle();
    drawMarks();
  };
  window.addEventListener("resize", rescale);
  // Also when the viewport changes without a resize event (an emulated screen).
  new ResizeObserver(rescale).observe(document.documentElement);
  // And when the device pixel ratio changes at the same size (the window
  // moved to another screen, a phone's display zoom), which fires neither:
  // a query for the ratio as it is, asked anew after each change.
  const followRatio = () => matchMedia(`(resolution: ${devicePixelRatio || 1}dppx)`).addEventListener("change", () => {
    rescale();
    followRatio();
  }, {once: true});
  followRatio();

  // ---- Focus: every move is reported, with whether Tab made it. ----
  let tabbing = false;
  function focusTarget(element) {
    if (grid.contains(element)) return kFocus.Board;
    if (element === list) return kFocus.List;
    if (element === next) return kFocus.Next;
    return kFocus.Other;
  }
  document.addEventListener("focusin", (event) => {
    const cell = grid.contains(event.target) ? event.target.closest("[role=option]") : null;
    // The board's focus is the game's cell, whichever cell was clicked.
    if (cell && cell !== cellAt(roving.column, roving.row)) {
      cellAt(roving.column, roving.row).focus();
      return;
    }
    focusReports.push([focusTarget(event.target), tabbing]);
    if (depth === 0) settle();
  });
  document.addEventListener("keyup", (event) => {
    if (event.key === "Tab") tabbing = false;
  });

  // ---- The list: selecting a meaning outlines the two cards that made it. ----
  function selectLine(line) {
    const items = list.children;
    if (!items.length) return;
    line = Math.max(0, Math.min(items.length - 1, line));
    for (const item of items) item.setAttribute("aria-selected", "false");
    items[line].setAttribute("aria-selected", "true");
    items[line].scrollIntoView({block: "nearest"});
    list.setAttribute("aria-activedescendant", items[line].id);
    act(() => m._tarlina_list_select(line));
  }
  // The selected line, else the current one the list was entered on, else -1.
  const selectedLine = () => {
    const items = [...list.children];
    const selected = items.findIndex((item) => item.getAttribute("aria-selected") === "true");
    return selected >= 0 ? selected : items.findIndex((item) => item.id === list.getAttribute("aria-activedescendant"));
  };
  list.addEventListener("click", (event) => {
    const item = event.target.closest("li");
    if (item) selectLine([...list.children].indexOf(item));
  });
  // Entering the list reads its current line: the selected one, or the
  // first while none is selected (the selection, and so the outline, stays).
  list.addEventListener("focus", () => {
    if (!list.getAttribute("aria-activedescendant") && list.children.length)
      list.setAttribute("aria-activedescendant", list.children[0].id);
  });
  list.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const line = selectedLine();
    const moves = {ArrowUp: line - 1, ArrowDown: line + 1, Home: 0, End: list.children.length - 1};
    if (!(event.key in moves)) return;
    event.preventDefault();
    selectLine(line < 0 && event.key.startsWith("Arrow") ? 0 : moves[event.key]);
  });

  // ---- Mouse and touch on the board. ----
  // Board pixels from a position on the page; fractional on scaled screens.
  function boardPoint(event) {
    const rect = canvas.getBoundingClientRect();
    return [((event.clientX - rect.left) * kBoardWidth) / rect.width,
      ((event.clientY - rect.top) * kBoardHeight) / rect.height];
  }
  const kMouseButtons = [kButtons.left, kButtons.middle, kButtons.right]; // by PointerEvent.button
  const buttonOf = (event) => (event.pointerType === "touch" ? kButtons.touch : kMouseButtons[event.button]);
  const kButtonBits = [1, 4, 2]; // PointerEvent.buttons bits, by PointerEvent.button
  const holds = new Map(); // a touch's long-press timer, by pointer
  const swallowed = new Set(); // pointers whose press closed a menu
  const forgetHold = (pointer) => {
    clearTimeout(holds.get(pointer));
    holds.delete(pointer);
  };
  const down = (event, button) =>
    act(() => m._tarlina_pointer_down(event.pointerId, button, ...boardPoint(event), event.timeStamp));
  const up = (event, button) =>
    act(() => m._tarlina_pointer_up(event.pointerId, button, ...boardPoint(event), event.timeStamp));

  // A press on the board is one over its cells, wherever the browser sends
  // it: a touch near the board's edge may be handed to the nearest button
  // ("Дальше" lies right under the board on a phone), but what lies under
  // the finger decides.
  const overBoard = (event) =>
    grid.contains(event.target) || grid.contains(document.elementFromPoint(event.clientX, event.clientY));
  document.addEventListener("contextmenu", (event) => {
    if (overBoard(event)) event.preventDefault();
  });
  document.addEventListener("pointerdown", (event) => {
    const button = buttonOf(event);
    if (!m || button === undefined || !overBoard(event)) return;
    // The board keeps the pointer, so its release reaches the game wherever
    // it happens, as on the desktop, also outside the window, and no button
    // the press was handed to sees a click.
    grid.setPointerCapture(event.pointerId);
    down(event, button);
    if (button === kButtons.touch) {
      const pointer = event.pointerId;
      forgetHold(pointer);
      holds.set(pointer, setTimeout(() => {
        holds.delete(pointer);
        act(() => m._tarlina_pointer_held(pointer, performance.now()));
      }, T.longPressMs));
    }
  });
  // A second mouse button pressed or released while another is held.
  window.addEventListener("pointermove", (event) => {
    if (!m || event.pointerType === "touch" || event.button < 0 || kMouseButtons[event.button] === undefined) return;
    if (swallowed.has(event.pointerId)) return;
    if (event.buttons & kButtonBits[event.button]) {
      if (grid.contains(event.target)) down(event, kMouseButtons[event.button]);
    } else {
      up(event, kMouseButtons[event.button]);
    }
  });
  window.addEventListener("pointerup", (event) => {
    if (swallowed.delete(event.pointerId)) return;
    const button = buttonOf(event);
    if (event.pointerType === "touch") forgetHold(event.pointerId);
    if (button !== undefined) up(event, button);
  });
  window.addEventListener("pointercancel", (event) => {
    swallowed.delete(event.pointerId);
    forgetHold(event.pointerId);
    act(() => m._tarlina_pointer_cancel(event.pointerId));
  });

  // ---- Menus: a menu bar with two menus, worked by mouse or keyboard. ----
  const menus = [...document.querySelectorAll(".menu")].map((element) => ({
    button: element.querySelector("button"), popup: element.querySelector("[role=menu]"),
  }));
  const itemsOf = (menu) => [...menu.popup.querySelectorAll("[role^=menuitem]")];
  let openMenu = -1;
  let focusBeforeMenu = null; // where the focus goes back when a menu closes

  function showMenu(index, focusItem) {
    if (openMenu < 0 && !document.querySelector("#menubar").contains(document.activeElement))
      focusBeforeMenu = document.activeElement;
    hideMenus();
    const menu = menus[index];
    openMenu = index;
    menu.popup.hidden = false;
    menu.button.setAttribute("aria-expanded", "true");
    setMenuBarFocus(index);
    if (focusItem !== null) {
      const items = itemsOf(menu);
      items[(focusItem + items.length) % items.length].focus();
    } else if (menu.popup.contains(document.activeElement) || menus.some((other) => other.popup.contains(document.activeElement))) {
      menu.button.focus();
    }
  }
  function hideMenus() {
    for (const menu of menus) {
      menu.popup.hidden = true;
      menu.button.setAttribute("aria-expanded", "false");
    }
    openMenu = -1;
  }
  // Closes the open menu; the focus goes back where it was, or to the menu's
  // button when the menu bar had it.
  function closeMenus() {
    const button = menus[openMenu]?.button;
    const back = focusBeforeMenu;
    focusBeforeMenu = null;
    // The focus moves before the menu hides: a screen reader whose focus
    // vanishes with the menu would take the next move silently.
    if (back && back.isConnected && back !== document.body && !back.disabled) back.focus();
    else button?.focus();
    hideMenus();
  }
  function setMenuBarFocus(index) {
    menus.forEach((menu, n) => (menu.button.tabIndex = n === index ? 0 : -1));
  }
  // The item's command runs with the menu still open: when it moves the
  // focus (a question gives it to "Дальше") the focus goes there straight
  // from the menu, at once, and the menu closes; a screen reader makes no
  // stop at the place the menu was opened from. A dialog it opens goes back
  // there; otherwise the focus goes back there now.
  let choosing = false;
  function choose(item) {
    choosing = true;
    try {
      act(() => m._tarlina_menu(+item.dataset.item));
    } finally {
      choosing = false;
    }
    if (openMenu >= 0) closeMenus();
  }
  // What the engine's menu-bar rule does with a key: open a menu, pick an
  // item of the open one, close it; false when the rule has no use for it.
  function menuBarKey(event) {
    const typed = [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
    const step = m._tarlina_menu_key(openMenu, keyOf(event), modifiersOf(event), typed);
    const kind = step >> kSteps.shift, value = step & 0xffff;
    if (kind === kSteps.open) showMenu(value, 0);
    else if (kind === kSteps.close) closeMenus();
    else if (kind === kSteps.pick) {
      const item = itemsOf(menus[openMenu]).find((element) => +element.dataset.item === value);
      if (item) choose(item);
    } else return false;
    return true;
  }
  // The keys of an open menu; true when the key was the menu's.
  function menuKey(event) {
    if (menuBarKey(event)) return true;
    const items = itemsOf(menus[openMenu]);
    const at = items.indexOf(document.activeElement);
    if (event.ctrlKey || event.metaKey || event.altKey) return false;
    switch (event.key) {
    case "ArrowDown": items[(at + 1) % items.length].focus(); return true;
    case "ArrowUp": items[(at - 1 + items.length) % items.length].focus(); return true;
    case "Home": items[0].focus(); return true;
    case "End": items[items.length - 1].focus(); return true;
    case "Enter": case " ": if (at >= 0) choose(items[at]); return true;
    case "Tab": hideMenus(); return false;
    default: break;
    }
    // Any other character does nothing while a menu is open.
    return [...event.key].length === 1;
  }
  menus.forEach((menu, index) => {
    // A click on the menu bar leaves the focus where it was.
    menu.button.addEventListener("mousedown", (event) => event.preventDefault());
    menu.popup.addEventListener("mousedown", (event) => event.preventDefault());
    menu.button.addEventListener("click", () => (openMenu === index ? closeMenus() : showMenu(index, null)));
    menu.button.addEventListener("pointerenter", () => {
      if (openMenu >= 0 && openMenu !== index) showMenu(index, null);
    });
    menu.popup.addEventListener("click", (event) => {
      const item = event.target.closest("[role^=menuitem]");
      if (item) choose(item);
    });
  });
  // A press outside an open menu closes it and does nothing else.
  document.addEventListener("pointerdown", (event) => {
    if (openMenu < 0 || event.target.closest?.(".menu")) return;
    closeMenus();
    swallowed.add(event.pointerId);
    event.stopPropagation();
    event.preventDefault();
    const swallowClick = (click) => {
      click.stopPropagation();
      click.preventDefault();
    };
    document.addEventListener("click", swallowClick, {capture: true, once: true});
    setTimeout(() => document.removeEventListener("click", swallowClick, {capture: true}), 1000);
  }, {capture: true});

  // ---- Keys: one mapping onto the game's keys, and the menus' own. ----
  // The letters and digits by their place on the keyboard, so shortcuts
  // work in any layout; the named keys by their names.
  const kSteps = T.menuSteps;
  const keyOf = (event) => kKeys.byCode[event.code] ?? kKeys.byKey[event.key] ?? kKeys.None;
  const modifiersOf = (event) => (event.shiftKey ? kModifiers.shift : 0) | (event.ctrlKey ? kModifiers.ctrl : 0)
    | (event.altKey ? kModifiers.alt : 0) | (event.metaKey ? kModifiers.meta : 0);

  // A key pressed while a focus move waits makes the move at once, and then
  // goes to the game as usual (which follows the game's focus).
  document.addEventListener("keydown", (event) => {
    if (!deferredFocus) return;
    applyDeferredFocus();
    // Space or Enter aimed at the old place press "Дальше" when the focus
    // has come to it, as they would had it been there already.
    if ((event.key === " " || event.key === "Enter") && document.activeElement === next && event.target !== next
        && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      event.stopPropagation();
      next.click();
    }
  }, {capture: true});
  document.addEventListener("keydown", (event) => {
    if (event.key === "Tab") tabbing = true;
    // F1 stays the page's while a window is open: no browser help over it.
    if ((about.open || help.open) && event.key === "F1") event.preventDefault();
    if (!m || about.open || help.open || event.defaultPrevented) return;
    if (openMenu >= 0 && menuKey(event)) {
      event.preventDefault();
      return;
    }
    // F10 and Alt with a menu's letter open a menu, its first item highlighted.
    if (menuBarKey(event)) {
      event.preventDefault();
      return;
    }
    const plain = !event.ctrlKey && !event.metaKey && !event.shiftKey;
    // The menu bar's buttons, with the menus closed.
    const onBar = menus.findIndex((menu) => menu.button === document.activeElement);
    if (onBar >= 0 && plain && !event.altKey) {
      const moves = {ArrowLeft: -1, ArrowRight: 1};
      if (event.key in moves) {
        event.preventDefault();
        const other = (onBar + moves[event.key] + menus.length) % menus.length;
        setMenuBarFocus(other);
        menus[other].button.focus();
        return;
      }
      if (["ArrowDown", "Enter", " ", "ArrowUp"].includes(event.key)) {
        event.preventDefault();
        showMenu(onBar, event.key === "ArrowUp" ? -1 : 0);
        return;
      }
    }
    const key = keyOf(event);
    if (key !== kKeys.None && act(() => m._tarlina_key(key, modifiersOf(event)))) event.preventDefault();
  });

  next.addEventListener("click", () => act(() => m._tarlina_next_click()));

  // ---- The About window and the help, modal; the focus goes back where it
  // was when they close. ----
  const focusBeforeDialog = new Map();
  function openDialog(dialog) {
    if (dialog.open || about.open || help.open) return;
    // Opened from a menu: the focus goes back where the menu was opened from.
    let back = document.activeElement;
    if (openMenu >= 0) {
      back = focusBeforeMenu ?? menus[openMenu].button;
      focusBeforeMenu = null;
      hideMenus();
    }
    focusBeforeDialog.set(dialog, back);
    // What was said is not said again when the page behind comes back.
    speech.replaceChildren();
    dialog.showModal();
    // The dialog itself takes the focus, so a screen reader says its title
    // and its text at once (Orca is silent on a button focused in a freshly
    // shown modal dialog); Tab reaches the button, Enter and Escape close it.
    dialog.focus();
  }
  // The focus goes back at once, in the same task as the key or click that
  // closed the dialog: the dialog's own "close" event comes a task later,
  // after keys that may already have moved the focus on.
  function restoreFocus(dialog) {
    if (!focusBeforeDialog.has(dialog)) return;
    const back = focusBeforeDialog.get(dialog);
    focusBeforeDialog.delete(dialog);
    if (back && back.isConnected && back !== document.body && !back.disabled) back.focus();
  }
  function closeDialog(dialog) {
    dialog.close();
    restoreFocus(dialog);
  }
  for (const dialog of [about, help]) {
    dialog.addEventListener("close", () => restoreFocus(dialog));
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      closeDialog(dialog);
    });
  }
  $("HelpWindowOK").addEventListener("click", () => closeDialog(help));
  help.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    closeDialog(help);
  });

  link.addEventListener("click", () => act(() => m._tarlina_open_site()));
  // A click on the link leaves the focus on OK, so Enter still closes.
  link.addEventListener("mousedown", (event) => event.preventDefault());
  $("OK").addEventListener("click", () => closeDialog(about));
  about.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    // OK is the default button: Enter presses it, except on the link.
    if (event.target === link) act(() => m._tarlina_open_site());
    else closeDialog(about);
  });

  // ---- "Выход": a page cannot close its tab, so the game says it ended. ----
  function exitGame() {
    clearInterval(timer);
    timer = 0;
    for (const pointer of holds.keys()) forgetHold(pointer);
    m = null; // no further input reaches the game
    deferredFocus = null;
    hideMenus();
    stage.hidden = true;
    $("ended").hidden = false;
    $("restart").focus();
    // Said through the live region, which stays: a screen reader may say
    // nothing of a focus that lands in content shown in the same moment.
    tarlinaPage.announce($("endedText").textContent);
  }
  $("restart").addEventListener("click", () => location.reload());

  // ---- Start-up: the deck was laid out in card order and painted. ----
  // What the game pushed before this page was set up, then the cells'
  // names (settle).
  for (const [name, args] of tarlinaBoard.early.splice(0)) tarlinaPage[name](...args);
  settle();
  // Said once, as the page opens: what the board is and where the help is.
  tarlinaPage.announce($("boardDescription").textContent);
  // The page had the focus before the game: tell it where. The board is
  // not focused from here: Orca would stay in browse mode and keep the
  // arrows; Tab brings a screen reader into the board in focus mode.
  if (document.activeElement && document.activeElement !== document.body)
    act(() => m._tarlina_focus(focusTarget(document.activeElement), 0));
  document.documentElement.dataset.ready = "true";
  if ("serviceWorker" in navigator) takeUpdates();
});

// The page starts from the service worker's cache, and the browser looks
// for a new build meanwhile. A new worker takes over once it has cached
// that build; a page not yet touched then loads again from it, so an
// installed app runs the new build from the start it was found at. One the
// player has begun with keeps running, and the next start has the new
// build. The worker's script itself is never taken from the HTTP cache.
function takeUpdates() {
  const wasControlled = navigator.serviceWorker.controller !== null;
  let touched = false;
  for (const type of ["keydown", "pointerdown"])
    addEventListener(type, () => { touched = true; }, {capture: true, once: true});
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (wasControlled && !touched) location.reload();
  });
  navigator.serviceWorker.register("sw.js", {updateViaCache: "none"}).catch(() => {});
}
