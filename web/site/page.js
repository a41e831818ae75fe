// SPDX-License-Identifier: MIT
// The page: frmForma and Oprog as a document, over the engine compiled to
// WebAssembly (game.js). Every user action is one call into the engine;
// sync() then mirrors the controls' state (board pixels, list, timer,
// "Дальше", the mode mark) into the document.
"use strict";

(() => {
  const kBoardWidth = 403, kBoardHeight = 324, kCellPitch = 81, kColumns = 5, kRows = 4;
  const kStripWidth = 1600, kStripHeight = 80;
  const kDealIntervalMs = 500;
  const kLongPressMs = 500;
  // BoardKey's values in the engine.
  const kBoardKeys = {ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Home: 4, End: 5};
  const kTurnClockwise = 6, kTurnCounterClockwise = 7;
  // The engine's button numbers for a release.
  const kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

  const $ = (id) => document.getElementById(id);
  const stage = $("stage");
  const canvas = $("board"), grid = $("cells"), list = $("List1"), next = $("Command1");
  const nonStop = $("MenuNonStop"), about = $("Oprog");

  // The engine instantiated from the code index.html began compiling.
  const engineReady = TarlinaModule({
    instantiateWasm(imports, receive) {
      tarlinaStart.engine.then((code) => receive(new WebAssembly.Instance(code, imports)));
      return {};
    },
  }).then((module) => {
    module._tarlina_strip(); // the engine's first call sets up its memory: not on the way to the first frame
    return module;
  });

  // The page follows the window's size (the first scaling ran in index.html).
  window.addEventListener("resize", () => tarlinaScale());
  // Also when the viewport changes without a resize event (an emulated screen).
  new ResizeObserver(() => tarlinaScale()).observe(document.documentElement);

  // ---- The board's grid of cells. ----
  const cells = [];
  for (let row = 0; row < kRows; ++row) {
    const rowElement = document.createElement("div");
    rowElement.setAttribute("role", "row");
    rowElement.setAttribute("aria-rowindex", String(row + 1));
    for (let column = 0; column < kColumns; ++column) {
      const cell = document.createElement("div");
      cell.setAttribute("role", "gridcell");
      cell.setAttribute("aria-colindex", String(column + 1));
      cell.id = `cell-${column}-${row}`;
      cell.tabIndex = column === 0 && row === 0 ? 0 : -1;
      cell.style.left = `${kCellPitch * column}px`;
      cell.style.top = `${kCellPitch * row}px`;
      cell.dataset.column = String(column);
      cell.dataset.row = String(row);
      rowElement.appendChild(cell);
      cells.push(cell);
    }
    grid.appendChild(rowElement);
  }
  const cellAt = (column, row) => cells[row * kColumns + column];

  let m = null; // the engine module
  // The board's drawing context, made while the engine is still loading.
  const context = canvas.getContext("2d");
  let boardImage = null;
  const seen = {board: -1, clears: -1, timerStarts: -1};
  let timer = 0;

  function text(pointer) {
    return m.UTF8ToString(pointer);
  }

  function sync() {
    const version = m._tarlina_board_version();
    if (version !== seen.board) {
      seen.board = version;
      context.putImageData(boardImage, 0, 0);
      for (const cell of cells)
        cell.setAttribute("aria-label", text(m._tarlina_cell_name(+cell.dataset.column, +cell.dataset.row)));
    }
    const clears = m._tarlina_list_clears();
    if (clears !== seen.clears) {
      seen.clears = clears;
      list.replaceChildren();
      list.removeAttribute("aria-activedescendant");
      outlineMatch(-1);
    }
    const count = m._tarlina_list_count();
    for (let line = list.children.length; line < count; ++line) {
      const item = document.createElement("li");
      item.setAttribute("role", "option");
      item.setAttribute("aria-selected", "false");
      item.id = `List1-${line}`;
      item.textContent = text(m._tarlina_list_line(line));
      list.appendChild(item);
      item.scrollIntoView({block: "nearest"});
    }
    // Enabling a stopped timer starts a full interval.
    const timerOn = m._tarlina_timer_enabled() !== 0, starts = m._tarlina_timer_starts();
    if (timer && (!timerOn || starts !== seen.timerStarts)) {
      clearInterval(timer);
      timer = 0;
    }
    if (timerOn && !timer) timer = setInterval(tick, kDealIntervalMs);
    seen.timerStarts = starts;
    next.disabled = m._tarlina_next_enabled() === 0;
    nonStop.setAttribute("aria-checked", String(m._tarlina_non_stop_checked() !== 0));
  }

  function tick() {
    m._tarlina_timer_tick();
    sync();
  }

  // Runs one engine call, then mirrors its effects. Before the engine has
  // loaded, input does nothing.
  function act(call) {
    if (!m) return;
    call();
    sync();
  }

  // ---- Selecting a meaning outlines the two cards that made it. ----
  function selectLine(line) {
    const items = list.children;
    if (!items.length) return;
    line = Math.max(0, Math.min(items.length - 1, line));
    for (const item of items) item.setAttribute("aria-selected", "false");
    items[line].setAttribute("aria-selected", "true");
    items[line].scrollIntoView({block: "nearest"});
    list.setAttribute("aria-activedescendant", items[line].id);
    outlineMatch(line);
  }
  function selectedLine() {
    return [...list.children].findIndex((item) => item.getAttribute("aria-selected") === "true");
  }
  function outlineMatch(line) {
    for (const cell of cells) cell.classList.remove("made-it");
    if (!m || line < 0) return;
    const packed = m._tarlina_match_cells(line);
    if (packed < 0) return;
    cellAt(packed & 15, (packed >> 4) & 15).classList.add("made-it");
    cellAt((packed >> 8) & 15, (packed >> 12) & 15).classList.add("made-it");
  }
  list.addEventListener("click", (event) => {
    const item = event.target.closest("li");
    if (item) selectLine([...list.children].indexOf(item));
  });
  list.addEventListener("keydown", (event) => {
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
  const kButtons = [kLeftButton, kMiddleButton, kRightButton]; // by PointerEvent.button
  const release = (button, event) => act(() => m._tarlina_release(button, ...boardPoint(event)));
  let pressed = 0; // the buttons pressed on the board (PointerEvent.buttons bits)
  let longPress = null;

  grid.addEventListener("contextmenu", (event) => event.preventDefault());
  grid.addEventListener("pointerdown", (event) => {
    // A press on the board keeps the pointer, so its release reaches the
    // engine wherever it happens, as on the desktop, also outside the
    // window; the engine turns nothing for a release outside the cells.
    grid.setPointerCapture(event.pointerId);
    if (event.pointerType === "touch") {
      const point = {clientX: event.clientX, clientY: event.clientY};
      longPress = {pointerId: event.pointerId, fired: false};
      longPress.timer = setTimeout(() => {
        longPress.fired = true;
        release(kRightButton, point);
      }, kLongPressMs);
      return;
    }
    pressed = event.buttons;
  });
  // The release may come anywhere on the page: the board keeps the mouse
  // from the press on, as on the desktop.
  window.addEventListener("pointermove", (event) => {
    // A second button released while another is still held.
    if (!pressed || event.pointerType === "touch" || event.button < 0) return;
    const bit = 1 << [0, 2, 1, 3, 4][event.button];
    const was = pressed;
    pressed = event.buttons;
    if (was & bit && !(event.buttons & bit)) release(kButtons[event.button] || 0, event);
  });
  window.addEventListener("pointerup", (event) => {
    if (event.pointerType === "touch") {
      if (!longPress || longPress.pointerId !== event.pointerId) return;
      clearTimeout(longPress.timer);
      const fired = longPress.fired;
      longPress = null;
      if (!fired) release(kLeftButton, event); // a tap is a left release
      return;
    }
    if (!pressed) return; // the press happened elsewhere
    pressed = event.buttons;
    release(kButtons[event.button] || 0, event); // other buttons: the engine turns nothing
  });
  window.addEventListener("pointercancel", () => {
    if (longPress) clearTimeout(longPress.timer);
    longPress = null;
    pressed = 0;
  });

  // ---- The board from the keyboard: a roving focus over the cells. ----
  function focusCell(column, row) {
    for (const cell of cells) cell.tabIndex = -1;
    const cell = cellAt(column, row);
    cell.tabIndex = 0;
    cell.focus();
  }
  grid.addEventListener("focusin", (event) => {
    const cell = event.target.closest("[role=gridcell]");
    if (!cell || !m) return;
    for (const other of cells) other.tabIndex = other === cell ? 0 : -1;
    m._tarlina_focus_move(+cell.dataset.column, +cell.dataset.row);
  });
  grid.addEventListener("keydown", (event) => {
    if (!m || event.altKey || event.ctrlKey || event.metaKey) return;
    let key = kBoardKeys[event.key];
    if (event.key === " ") key = event.shiftKey ? kTurnCounterClockwise : kTurnClockwise;
    if (key === undefined) return;
    event.preventDefault();
    act(() => m._tarlina_key(key));
    focusCell(m._tarlina_focus_column(), m._tarlina_focus_row());
  });

  // ---- Menus: a menu bar with two menus, worked by mouse or keyboard. ----
  const menus = [...document.querySelectorAll(".menu")].map((element) => ({
    button: element.querySelector("button"), popup: element.querySelector("[role=menu]"),
  }));
  const itemsOf = (menu) => [...menu.popup.querySelectorAll("[role^=menuitem]")];
  let openMenu = -1;

  function showMenu(index, focusItem) {
    closeMenus();
    const menu = menus[index];
    openMenu = index;
    menu.popup.hidden = false;
    menu.button.setAttribute("aria-expanded", "true");
    setMenuBarFocus(index);
    if (focusItem !== null) {
      const items = itemsOf(menu);
      items[(focusItem + items.length) % items.length].focus();
    }
  }
  function closeMenus() {
    for (const menu of menus) {
      menu.popup.hidden = true;
      menu.button.setAttribute("aria-expanded", "false");
    }
    openMenu = -1;
  }
  function setMenuBarFocus(index) {
    menus.forEach((menu, n) => (menu.button.tabIndex = n === index ? 0 : -1));
  }
  const kMenuActions = {
    MenuLevel0: () => act(() => m._tarlina_menu_level(0)),
    MenuLevel1: () => act(() => m._tarlina_menu_level(1)),
    MenuLevel2: () => act(() => m._tarlina_menu_level(2)),
    MenuNonStop: () => act(() => m._tarlina_menu_non_stop()),
    MenuExit: () => exitGame(),
    HelpCalHelpl: () => {}, // no help is attached
    HelpAbout: () => showAbout(),
  };
  function choose(item) {
    const button = menus[openMenu]?.button;
    closeMenus();
    button?.focus();
    kMenuActions[item.id]?.();
  }
  menus.forEach((menu, index) => {
    menu.button.addEventListener("click", () => (openMenu === index ? closeMenus() : showMenu(index, null)));
    menu.button.addEventListener("pointerenter", () => {
      if (openMenu >= 0 && openMenu !== index) showMenu(index, null);
    });
    menu.button.addEventListener("keydown", (event) => {
      const moves = {ArrowLeft: -1, ArrowRight: 1};
      if (event.key in moves) {
        event.preventDefault();
        const other = (index + moves[event.key] + menus.length) % menus.length;
        if (openMenu >= 0) showMenu(other, 0);
        else {
          setMenuBarFocus(other);
          menus[other].button.focus();
        }
      } else if (["ArrowDown", "Enter", " "].includes(event.key)) {
        event.preventDefault();
        showMenu(index, 0);
      } else if (event.key === "ArrowUp") {
        event.preventDefault();
        showMenu(index, -1);
      } else if (event.key === "Escape") {
        closeMenus();
      }
    });
    menu.popup.addEventListener("click", (event) => {
      const item = event.target.closest("[role^=menuitem]");
      if (item) choose(item);
    });
    menu.popup.addEventListener("keydown", (event) => {
      const items = itemsOf(menu);
      const at = items.indexOf(document.activeElement);
      event.preventDefault();
      switch (event.key) {
      case "ArrowDown": items[(at + 1) % items.length].focus(); break;
      case "ArrowUp": items[(at - 1 + items.length) % items.length].focus(); break;
      case "Home": items[0].focus(); break;
      case "End": items[items.length - 1].focus(); break;
      case "ArrowLeft": showMenu((index - 1 + menus.length) % menus.length, 0); break;
      case "ArrowRight": showMenu((index + 1) % menus.length, 0); break;
      case "Enter": case " ": if (at >= 0) choose(items[at]); break;
      case "Escape": closeMenus(); menu.button.focus(); break;
      case "Tab": closeMenus(); break;
      default: break;
      }
    });
  });
  document.addEventListener("pointerdown", (event) => {
    if (openMenu >= 0 && !event.target.closest(".menu")) closeMenus();
  });
  // F10 reaches the menu bar from anywhere, as on the desktop.
  document.addEventListener("keydown", (event) => {
    if (event.key === "F10" && !about.open) {
      event.preventDefault();
      setMenuBarFocus(0);
      menus[0].button.focus();
    }
  });

  next.addEventListener("click", () => act(() => m._tarlina_next_click()));

  // ---- The About window. ----
  const link = $("OprogLink");
  function showAbout() {
    if (!m || about.open) return;
    about.showModal();
    $("OK").focus();
  }
  function openSite() {
    // Only an http or https address with a host is handed to the browser.
    if (m._tarlina_site_opens()) window.open(text(m._tarlina_site_address()), "_blank", "noopener");
  }
  link.addEventListener("click", openSite);
  // A click on the link leaves the focus on OK, so Enter still closes.
  link.addEventListener("mousedown", (event) => event.preventDefault());
  $("OK").addEventListener("click", () => about.close());
  about.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    // OK is the default button: Enter presses it, except on the link.
    if (event.target === link) openSite();
    else about.close();
  });

  // ---- "Выход": a page cannot close its tab, so the game says it ended. ----
  function exitGame() {
    if (timer) clearInterval(timer);
    timer = 0;
    m = null; // no further input reaches the engine
    stage.hidden = true;
    $("ended").hidden = false;
    $("restart").focus();
  }
  $("restart").addEventListener("click", () => location.reload());

  // ---- Start-up: the deck laid out in card order. ----
  Promise.all([engineReady, tarlinaStart.strip]).then(([module, strip]) => {
    if (strip.width !== kStripWidth || strip.height !== kStripHeight) throw new Error("cards.png is not the strip");
    const at = module._tarlina_strip();
    return strip.copyTo(module.HEAPU8.subarray(at, at + kStripWidth * kStripHeight * 4)).then((order) => {
      if (order !== "RGBA") module._tarlina_strip_to_rgba(order.startsWith("BGR") ? 1 : 0);
      return module;
    });
  }).then((module) => {
    m = module;
    boardImage = new ImageData(
      new Uint8ClampedArray(m.HEAPU8.buffer, m._tarlina_board(), kBoardWidth * kBoardHeight * 4),
      kBoardWidth, kBoardHeight);
    m._tarlina_main();
    sync();
    requestAnimationFrame(() => {
      // The first frame with the laid-out board: the start-up benchmark's mark.
      performance.mark("tarlina-first-frame");
      // What no one sees in that frame comes after it is painted: the
      // board's key help for screen readers and the About window's words.
      setTimeout(() => {
        $("keysHelp").textContent = text(module._tarlina_keys_help());
        for (let line = 0; line < 5; ++line)
          $(`AboutLine${line}`).textContent = text(module._tarlina_about_line(line));
        link.textContent = text(module._tarlina_site_caption());
        document.documentElement.dataset.ready = "true";
        if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
      });
    });
  });
})();
