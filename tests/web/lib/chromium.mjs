// SPDX-License-Identifier: MIT
// Headless Chromium driven through the DevTools protocol over a pipe
// (--remote-debugging-pipe): no WebSocket and no npm package needed.
// Input goes through Input.dispatch*Event, the same path as real input.
// Every call has a time limit: a page that stops answering (a script that
// never returns) fails the test that asked, with what it asked, instead of
// hanging the run.
import {spawn} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome", "chrome"]) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error("No Chromium found: put chromium on PATH or set CHROMIUM");
}

// How long Chromium may take to answer one call, or a page to load.
export const kAnswerMs = 30000;

// The error of a call that got no answer in time.
export class NoAnswer extends Error {}

// The flags every Chromium of the tests starts with, whichever client
// drives it: no GPU, no first-run pages, no sound; no sandbox as root,
// where Chromium refuses to run sandboxed.
export const kChromiumFlags = ["--disable-gpu", "--no-first-run", "--mute-audio", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];

// Polls a page until the expression is truthy, and returns its value. While
// the page navigates (a restart reloads it) the document may be half there
// and the expression throw; that is not yet an answer. A call the browser
// does not answer in time ends the wait at once.
export async function waitFor(page, code, {timeout = 30000, what = String(code)} = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    let value, failure;
    try {
      value = await page.evaluate(code);
    } catch (error) {
      if (error instanceof NoAnswer) throw error;
      failure = error;
    }
    if (value) return value;
    if (Date.now() > end) throw failure || new Error(`${page.engine ?? "chromium"}: timed out waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
const noAnswer = (what, ms) =>
  new NoAnswer(`Chromium did not answer ${what} within ${ms / 1000} s: the page stopped answering (a script that never ends?)`);

export class Browser {
  static async launch({answerMs = kAnswerMs} = {}) {
    const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "tarlina-chromium-"));
    const args = [
      "--headless", ...kChromiumFlags, "--disable-quic", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--no-default-browser-check",
      `--user-data-dir=${userDataDir}`, "--remote-debugging-pipe", "about:blank",
    ];
    const child = spawn(findChromium(), args, {stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"]});
    let log = "";
    child.stderr.on("data", (chunk) => (log = (log + chunk).slice(-4000)));
    const browser = new Browser(child, userDataDir, () => log, answerMs);
    // The first answer comes once the browser has started, which a loaded
    // machine may take seconds for: never a shorter wait than the tests' own.
    await browser.send("Target.setDiscoverTargets", {discover: true}, undefined, Math.max(answerMs, kAnswerMs));
    return browser;
  }

  constructor(child, userDataDir, log, answerMs = kAnswerMs) {
    this.child = child;
    this.answerMs = answerMs;
    this.userDataDir = userDataDir;
    this.log = log;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.closed = false;
    let buffer = Buffer.alloc(0);
    child.stdio[4].on("data", (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString("utf8"));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
    child.on("exit", () => {
      this.closed = true;
      for (const {reject, method, timer} of this.pending.values()) {
        clearTimeout(timer);
        reject(new Error(`Chromium exited during ${method}\n${this.log()}`));
      }
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!call) return;
      clearTimeout(call.timer);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined, limitMs = this.answerMs) {
    if (this.closed) return Promise.reject(new Error("Chromium is not running"));
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        reject(noAnswer(method, limitMs));
      }, limitMs);
      this.pending.set(id, {resolve, reject, method, timer});
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // Waits for `loaded` (a promise) no longer than a call may take.
  inTime(loaded, what) {
    let timer;
    const late = new Promise((resolve, reject) => (timer = setTimeout(() => reject(noAnswer(what, this.answerMs)), this.answerMs)));
    return Promise.race([loaded, late]).finally(() => clearTimeout(timer));
  }

  // A page in a browser context of its own (empty cache, no service
  // worker), or, given a context's id, a new tab in that context, which
  // outlives the tab.
  async newPage({width = 1280, height = 800, deviceScaleFactor = 1, mobile = false, browserContextId} = {}) {
    const own = browserContextId === undefined;
    if (own) ({browserContextId} = await this.send("Target.createBrowserContext", {disposeOnDetach: true}));
    const {targetId} = await this.send("Target.createTarget", {url: "about:blank", browserContextId});
    const {sessionId} = await this.send("Target.attachToTarget", {targetId, flatten: true});
    const page = new Page(this, sessionId, targetId, own ? browserContextId : undefined);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    await page.setViewport({width, height, deviceScaleFactor, mobile});
    return page;
  }

  // A browser context of its own, for tabs that share its cache and service workers.
  async newContext() {
    const {browserContextId} = await this.send("Target.createBrowserContext");
    return browserContextId;
  }

  async close() {
    if (!this.closed) {
      const exited = new Promise((resolve) => this.child.once("exit", resolve));
      this.send("Browser.close").catch(() => {});
      const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
      await exited;
      clearTimeout(timer);
    }
    fs.rmSync(this.userDataDir, {recursive: true, force: true});
  }
}

const kButtons = {left: 1, right: 2, middle: 4, none: 0};

export class Page {
  constructor(browser, sessionId, targetId, browserContextId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.browserContextId = browserContextId;
    this.errors = [];
    this.buttons = 0;
    browser.listeners.add((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.exceptionThrown")
        this.errors.push(message.params.exceptionDetails.exception?.description || message.params.exceptionDetails.text);
      if (message.method === "Page.loadEventFired") this.loaded?.();
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  setViewport({width, height, deviceScaleFactor = 1, mobile = false}) {
    return this.send("Emulation.setDeviceMetricsOverride", {width, height, deviceScaleFactor, mobile});
  }

  async goto(url) {
    const loaded = new Promise((resolve) => (this.loaded = resolve));
    const result = await this.send("Page.navigate", {url});
    if (result.errorText) throw new Error(`${url}: ${result.errorText}`);
    await this.browser.inTime(loaded, `the load of ${url}`);
  }

  async reload() {
    const loaded = new Promise((resolve) => (this.loaded = resolve));
    await this.send("Page.reload", {ignoreCache: false});
    await this.browser.inTime(loaded, "the reload");
  }

  // Evaluates an expression (or a function's source with its arguments)
  // in the page and returns its value; a thrown error is thrown here.
  async evaluate(code, ...args) {
    const expression = typeof code === "function" ? `(${code})(...${JSON.stringify(args)})` : code;
    let answer;
    try {
      answer = await this.send("Runtime.evaluate", {expression, awaitPromise: true, returnByValue: true, userGesture: true});
    } catch (error) {
      if (error instanceof NoAnswer) throw new NoAnswer(`${error.message}\n  asked: ${expression.slice(0, 300)}`);
      throw error;
    }
    const {result, exceptionDetails} = answer;
    if (exceptionDetails)
      throw new Error(`In the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }

  waitFor(code, options) {
    return waitFor(this, code, options);
  }

  mouse(type, x, y, button = "none", extra = {}) {
    return this.send("Input.dispatchMouseEvent",
      {type, x, y, button, buttons: this.buttons, clickCount: type === "mouseMoved" ? 0 : 1, ...extra});
  }
  async press(x, y, button = "left") {
    await this.mouse("mouseMoved", x, y);
    this.buttons |= kButtons[button];
    await this.mouse("mousePressed", x, y, button);
  }
  async release(x, y, button = "left") {
    await this.mouse("mouseMoved", x, y);
    this.buttons &= ~kButtons[button];
    await this.mouse("mouseReleased", x, y, button);
  }
  async click(x, y, button = "left") {
    await this.press(x, y, button);
    await this.release(x, y, button);
  }

  async touch(x, y, holdMs) {
    await this.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 1});
    await this.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x, y}]});
    await new Promise((resolve) => setTimeout(resolve, holdMs));
    await this.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  }

  // Touch points down and up, each a {id, x, y}: the points held after each
  // step, as the touch screen reports them.
  async touches(steps) {
    await this.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
    for (const {type, points} of steps)
      await this.send("Input.dispatchTouchEvent", {type, touchPoints: points});
  }

  // One key press: key down (with its text, so buttons see it) and key up.
  // `code` is the key's place on the keyboard, for letters and digits.
  async key(key, {shift = false, ctrl = false, alt = false, code} = {}) {
    const codes = {
      ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Home: 36, End: 35, Enter: 13, Escape: 27,
      Tab: 9, " ": 32, F1: 112, F10: 121,
    };
    code ??= {" ": "Space"}[key] || (/^[0-9]$/.test(key) ? `Digit${key}` : /^[a-z]$/i.test(key) ? `Key${key.toUpperCase()}` : key);
    const virtual = codes[key] ?? (/^(Digit|Key)./.test(code) ? code.slice(-1).toUpperCase().charCodeAt(0) : 0);
    const text = ctrl || alt ? undefined : {Enter: "\r", " ": " "}[key] ?? ([...key].length === 1 ? key : undefined);
    const modifiers = (alt ? 1 : 0) | (ctrl ? 2 : 0) | (shift ? 8 : 0);
    const common = {key, code, windowsVirtualKeyCode: virtual, nativeVirtualKeyCode: virtual, modifiers};
    await this.send("Input.dispatchKeyEvent", {type: text ? "keyDown" : "rawKeyDown", text, ...common});
    await this.send("Input.dispatchKeyEvent", {type: "keyUp", ...common});
  }

  async screenshot() {
    const {data} = await this.send("Page.captureScreenshot", {format: "png"});
    return Buffer.from(data, "base64");
  }

  // Closes the tab, and its context when the page has one of its own.
  async close() {
    if (this.browserContextId === undefined) await this.browser.send("Target.closeTarget", {targetId: this.targetId}).catch(() => {});
    else await this.browser.send("Target.disposeBrowserContext", {browserContextId: this.browserContextId}).catch(() => {});
  }
}
