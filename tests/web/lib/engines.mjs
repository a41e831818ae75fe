// SPDX-License-Identifier: MIT
// The page in the three browser engines Debian has, each through a
// well-kept client: Chromium and Firefox through puppeteer-core (the
// DevTools protocol and WebDriver BiDi), WebKitGTK through selenium-webdriver
// and WebKitWebDriver. None of the clients downloads a browser: each engine
// is Debian's. Every page here has the calls of chromium.mjs's Page that
// game.mjs's helpers use (evaluate, waitFor, press, release, click, touch,
// key, screenshot), so the same helpers read the page in every engine.
// The drivers' known quirks are worked around here, never in the game.
// Every call has chromium.mjs's time limit: a page that stops answering
// fails its test with what was asked.
import {spawn} from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import puppeteer from "puppeteer-core";
import {Builder, Origin} from "selenium-webdriver";
import {kAnswerMs, kChromiumFlags, NoAnswer, waitFor} from "./chromium.mjs";

export const kEngines = ["chromium", "firefox", "webkit"];

const kBinaries = {
  chromium: process.env.CHROMIUM || "/usr/bin/chromium",
  firefox: process.env.FIREFOX || "/usr/bin/firefox-esr",
  webkit: process.env.WEBKIT_WEBDRIVER || "/usr/bin/WebKitWebDriver",
};

// Why an engine cannot run here, or "" when it can: WebKitGTK has no
// headless mode, so it needs the display of scripts/on-xvfb.sh.
export function missing(engine) {
  if (!fs.existsSync(kBinaries[engine])) return `${kBinaries[engine]} is missing: run scripts/install-deps.sh web`;
  if (engine === "webkit" && (!process.env.DISPLAY || process.env.DISPLAY !== process.env.TARLINA_XVFB))
    return "WebKitGTK needs a display of its own: run under scripts/on-xvfb.sh";
  return "";
}

const inTime = (promise, what, ms) => {
  let timer;
  const late = new Promise((resolve, reject) => (timer = setTimeout(() => reject(new NoAnswer(
    `the browser did not answer ${what} within ${ms / 1000} s: the page stopped answering (a script that never ends?)`)), ms)));
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
};
const asSource = (code, args) => (typeof code === "function" ? `(${code})(...${JSON.stringify(args)})` : code);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What every engine's page shares: waiting, clicks made of a press and a release.
class EnginePage {
  constructor(engine, answerMs) {
    this.engine = engine;
    this.answerMs = answerMs;
    this.errors = [];
  }
  waitFor(code, options) {
    return waitFor(this, code, options);
  }
  async click(x, y, button = "left") {
    await this.press(x, y, button);
    await this.release(x, y, button);
  }
}

// ---- Chromium and Firefox: puppeteer-core. ----
class PuppeteerPage extends EnginePage {
  constructor(engine, page, context, answerMs) {
    super(engine, answerMs);
    this.page = page;
    this.context = context;
    page.on("pageerror", (error) => this.errors.push(error.message));
  }
  async goto(url) {
    await inTime(this.page.goto(url, {waitUntil: "load", timeout: 0}), `the load of ${url}`, this.answerMs);
  }
  async evaluate(code, ...args) {
    const expression = asSource(code, args);
    try {
      // A function body, so that promises are awaited and values come back by value.
      return await inTime(this.page.evaluate(expression), `the evaluation of ${expression.slice(0, 300)}`, this.answerMs);
    } catch (error) {
      if (error instanceof NoAnswer) throw error;
      throw new Error(`In the page (${this.engine}): ${error.message}`);
    }
  }
  async press(x, y, button = "left") {
    await this.page.mouse.move(x, y);
    await this.page.mouse.down({button});
  }
  async release(x, y, button = "left") {
    await this.page.mouse.move(x, y);
    await this.page.mouse.up({button});
  }
  async touch(x, y, holdMs) {
    // The game tells a tap from a long press by the time between the
    // finger's events. Over BiDi the whole touch goes as one sequence of
    // actions, so the browser holds the finger for holdMs by its own clock;
    // two commands with a wait between would hold it as long as a loaded
    // machine takes to answer the first, and a tap would become a long press.
    const context = this.engine === "firefox" ? this.page.mainFrame().browsingContext : undefined;
    if (context) {
      const finger = {type: "pointer", id: "finger", parameters: {pointerType: "touch"}, actions: [
        {type: "pointerMove", x: Math.round(x), y: Math.round(y)}, {type: "pointerDown", button: 0},
        {type: "pause", duration: holdMs}, {type: "pointerUp", button: 0}]};
      await inTime(context.performActions([finger]), "a touch", this.answerMs + holdMs);
      return;
    }
    const touch = await this.page.touchscreen.touchStart(x, y);
    await sleep(holdMs);
    await touch.end();
  }
  // One key press, with the modifiers held around it.
  async key(key, {shift = false, ctrl = false, alt = false} = {}) {
    const held = [ctrl && "Control", alt && "Alt", shift && "Shift"].filter(Boolean);
    for (const modifier of held) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(puppeteerKey(key));
    for (const modifier of held.reverse()) await this.page.keyboard.up(modifier);
  }
  async screenshot() {
    return Buffer.from(await inTime(this.page.screenshot({type: "png"}), "a screenshot", this.answerMs));
  }
  // A new size or device pixel ratio for the page as it is.
  async setViewport({width, height, deviceScaleFactor = 1, mobile = false}) {
    await this.page.setViewport({width, height, deviceScaleFactor, isMobile: mobile, hasTouch: true});
  }
  async close() {
    await this.context.close().catch(() => {});
  }
}
// Keys as puppeteer names them, the space bar as " " (which both its
// DevTools and its BiDi keyboards know).
const puppeteerKey = (key) => key;

async function launchPuppeteer(engine, answerMs) {
  const firefox = engine === "firefox";
  const browser = await puppeteer.launch({
    browser: firefox ? "firefox" : "chrome", executablePath: kBinaries[engine], headless: true,
    // Longer than the harness's own limit, which says what was asked, and
    // never shorter than the tests' own: the same limit holds for starting
    // the browser's session, which a loaded machine may take seconds for.
    protocolTimeout: 2 * Math.max(answerMs, kAnswerMs), waitForInitialPage: true,
    args: firefox ? [] : kChromiumFlags,
  });
  return {
    engine,
    async newPage({width = 1280, height = 800, deviceScaleFactor = 1, mobile = false} = {}) {
      // A context of its own: an empty cache, no service worker. Under
      // BiDi the first tab never gets the focus, so keys go to a new tab.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({width, height, deviceScaleFactor, isMobile: mobile, hasTouch: true});
      // Touch makes the client reload the new tab, and Firefox may still be
      // replacing its first document when the activation comes, which then
      // finds no document ("no such frame"): asked again once it has one.
      for (const end = Date.now() + Math.max(answerMs, kAnswerMs); ;) {
        try {
          await page.bringToFront();
          break;
        } catch (error) {
          if (!/no such frame/.test(error.message) || Date.now() > end) throw error;
          await sleep(50);
        }
      }
      return new PuppeteerPage(engine, page, context, answerMs);
    },
    close: () => browser.close(),
  };
}

// ---- WebKitGTK: selenium-webdriver and WebKitWebDriver, on the display
// of scripts/on-xvfb.sh. ----
const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer();
  server.on("error", reject);
  server.listen(0, "127.0.0.1", () => {
    const {port} = server.address();
    server.close(() => resolve(port));
  });
});

// WebDriver's names for the keys that are not characters.
const kWebDriverKeys = {
  ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015", Home: "\uE011", End: "\uE010",
  Enter: "\uE007", Escape: "\uE00C", Tab: "\uE004", F1: "\uE031", F10: "\uE03A", Control: "\uE009", Alt: "\uE00A",
  Shift: "\uE008", Backspace: "\uE003",
};
const kWebDriverButtons = {left: 0, middle: 1, right: 2};

class WebKitPage extends EnginePage {
  constructor(driver, answerMs) {
    super("webkit", answerMs);
    this.driver = driver;
  }
  async goto(url) {
    await inTime(this.driver.get(url), `the load of ${url}`, this.answerMs);
  }
  async evaluate(code, ...args) {
    const expression = asSource(code, args);
    try {
      // An async script: promises are awaited; what the page throws comes
      // back as an error.
      return await inTime(this.driver.executeAsyncScript(`const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => eval(arguments[0])).then((value) => done({value}), (error) => done({error: String(error && error.stack || error)}));`,
      expression).then((answer) => {
        if (answer.error) throw new Error(answer.error);
        return answer.value;
      }), `the evaluation of ${expression.slice(0, 300)}`, this.answerMs);
    } catch (error) {
      if (error instanceof NoAnswer) throw error;
      throw new Error(`In the page (webkit): ${error.message}`);
    }
  }
  actions() {
    return this.driver.actions({async: true});
  }
  async press(x, y, button = "left") {
    await this.actions().move({x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT, duration: 0})
      .press(kWebDriverButtons[button]).perform();
    this.held = button;
  }
  // WebKitWebDriver sends the release of any button as the left button's
  // mouseup; the page then sees a left release for a right press. The
  // harness releases other buttons as the browser itself would, with the
  // button named, at the pointer's place.
  async release(x, y, button = "left") {
    const [rx, ry] = [Math.round(x), Math.round(y)];
    if (button === "left") {
      await this.actions().move({x: rx, y: ry, origin: Origin.VIEWPORT, duration: 0}).release(0).perform();
      return;
    }
    await this.actions().move({x: rx, y: ry, origin: Origin.VIEWPORT, duration: 0}).perform();
    await this.evaluate((x, y, button) => {
      const target = document.elementFromPoint(x, y) ?? document.documentElement;
      const init = {bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y, button, buttons: 0,
        pointerId: 1, pointerType: "mouse", isPrimary: true};
      const captured = document.querySelector("#cells");
      (captured?.hasPointerCapture?.(1) ? captured : target).dispatchEvent(new PointerEvent("pointerup", init));
      target.dispatchEvent(new MouseEvent("mouseup", init));
    }, rx, ry, kWebDriverButtons[button]);
    // The driver's own state still holds the button: let it go where it
    // does nothing (the page ignores a left release over no control).
    await this.actions().move({x: 0, y: 0, origin: Origin.VIEWPORT, duration: 0}).release(kWebDriverButtons[button]).perform()
      .catch(() => {});
  }
  // WebKitWebDriver delivers touch as a mouse: the harness sends the
  // finger as the touch screen's pointer events the browser would make,
  // under the one pointer id the browser keeps active (the mouse's), so
  // that the page may capture it.
  async touch(x, y, holdMs) {
    const send = (type) => this.evaluate((type, x, y) => {
      const target = document.elementFromPoint(x, y) ?? document.documentElement;
      target.dispatchEvent(new PointerEvent(type, {bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y,
        button: 0, buttons: type === "pointerup" ? 0 : 1, pointerId: 1, pointerType: "touch", isPrimary: true,
        width: 1, height: 1, pressure: type === "pointerup" ? 0 : 0.5}));
    }, type, x, y);
    await send("pointerdown");
    await sleep(holdMs);
    await send("pointerup");
  }
  async key(key, {shift = false, ctrl = false, alt = false} = {}) {
    const held = [ctrl && "Control", alt && "Alt", shift && "Shift"].filter(Boolean).map((name) => kWebDriverKeys[name]);
    let chain = this.actions();
    for (const modifier of held) chain = chain.keyDown(modifier);
    const code = kWebDriverKeys[key] ?? key;
    chain = chain.keyDown(code).keyUp(code);
    for (const modifier of held.reverse()) chain = chain.keyUp(modifier);
    await chain.perform();
  }
  // WebKitWebDriver's screenshot is the frame the web view last showed,
  // which on a busy machine may not yet hold what the page changed just
  // before (a line selected by the click before): the harness waits for
  // the page's second animation frame from now, by which the frame with
  // every change made so far has been drawn.
  async screenshot() {
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    return Buffer.from(await inTime(this.driver.takeScreenshot(), "a screenshot", this.answerMs), "base64");
  }
  async close() {
    await this.driver.quit().catch(() => {});
  }
}

async function launchWebKit(answerMs) {
  const children = new Set();
  // One driver per page: each has a window of its own of the size asked
  // and the device pixel ratio of the display (GDK_SCALE).
  const startDriver = async (ratio) => {
    const port = await freePort();
    // A process group of its own, so that ending it ends the browser it
    // started too, also one whose page never stops running.
    const child = spawn(kBinaries.webkit, [`--port=${port}`, "--host=127.0.0.1"], {
      stdio: "ignore", detached: true, env: {...process.env, GDK_SCALE: String(ratio), GDK_DPI_SCALE: "1"},
    });
    child.end = () => {
      try {
        process.kill(-child.pid, "SIGKILL");
      } catch {
        // already gone
      }
    };
    children.add(child);
    child.on("exit", () => children.delete(child));
    return {child, url: `http://127.0.0.1:${port}`};
  };
  return {
    engine: "webkit",
    async newPage({width = 1280, height = 800, deviceScaleFactor = 1} = {}) {
      if (deviceScaleFactor !== Math.round(deviceScaleFactor)) throw new Error("WebKitGTK scales by whole numbers only");
      const {child, url} = await startDriver(deviceScaleFactor);
      let driver;
      // The driver's port opens a moment after it starts, a loaded machine's
      // moment too: tried until it answers, the driver ends, or a call's
      // time is up.
      const end = Date.now() + Math.max(answerMs, kAnswerMs);
      for (;;) {
        try {
          driver = await new Builder().usingServer(url).withCapabilities({
            browserName: "MiniBrowser", "webkitgtk:browserOptions": {args: ["--automation"]},
          }).build();
          break;
        } catch (error) {
          if (Date.now() > end || child.exitCode !== null) {
            child.end();
            throw error;
          }
          await sleep(50);
        }
      }
      // The driver's own limits longer than the harness's, which says what
      // was asked: at the same length the driver's bare TimeoutError may
      // come first.
      await driver.manage().setTimeouts({script: 2 * answerMs, pageLoad: 2 * answerMs});
      const page = new WebKitPage(driver, answerMs);
      page.driverProcess = child;
      // The window's outer size holds the browser's own frame: set, then
      // made up by the difference until the viewport is the size asked.
      await driver.manage().window().setRect({width, height});
      for (let tries = 0; ; ++tries) {
        const [inner, outer] = await driver.executeScript("return [[innerWidth, innerHeight], [outerWidth, outerHeight]]");
        if (inner[0] === width && inner[1] === height) break;
        if (tries === 3) {
          await driver.quit().catch(() => {});
          child.end();
          throw new Error(`WebKitGTK's window gives a viewport of ${inner.join(" x ")}, not ${width} x ${height}`);
        }
        await driver.manage().window().setRect({width: outer[0] + width - inner[0], height: outer[1] + height - inner[1]});
      }
      const close = page.close.bind(page);
      page.close = async () => {
        await close();
        child.end();
      };
      return page;
    },
    async close() {
      for (const child of children) child.end();
    },
  };
}

// answerMs: how long the browser may take to answer one call, or a page to load.
export async function launch(engine, {answerMs = kAnswerMs} = {}) {
  return engine === "webkit" ? launchWebKit(answerMs) : launchPuppeteer(engine, answerMs);
}

// A page of the game, opened and set up: as openGame in game.mjs.
export async function openGameIn(browser, url, viewport) {
  const page = await browser.newPage(viewport);
  try {
    await page.goto(url);
    await page.waitFor("document.documentElement.dataset.ready === 'true'", {what: "the laid-out board"});
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}
