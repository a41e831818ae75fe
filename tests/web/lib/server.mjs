// SPDX-License-Identifier: MIT
// A static file server on 127.0.0.1 and a free port, for the built site
// and the benchmark's pages; it can be stopped to show the page offline.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".json": "application/json", ".wasm": "application/wasm", ".png": "image/png",
};

// roots: {"/": dir, "/bench/": dir, ...}; a root may also be a list of
// folders, the first that holds the file serving it. The roots are read
// at each request, so a test can put a new build in place. cacheControl:
// what the responses tell the browser's HTTP cache ("max-age=600", as
// static hosts send, lets it keep the files ten minutes).
export async function serve(roots, {cacheControl = "no-cache"} = {}) {
  const find = (dirs, rest) => {
    for (const dir of [].concat(dirs)) {
      let file = path.join(dir, rest);
      if (!file.startsWith(dir)) continue;
      if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
      if (fs.existsSync(file)) return file;
    }
    return null;
  };
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    const prefix = Object.keys(roots).filter((p) => url.pathname.startsWith(p)).sort((a, b) => b.length - a.length)[0];
    const file = prefix === undefined ? null : find(roots[prefix], decodeURIComponent(url.pathname.slice(prefix.length)));
    if (!file) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream", "Cache-Control": cacheControl});
    fs.createReadStream(file).pipe(response);
  });
  const sockets = new Set();
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      for (const socket of sockets) socket.destroy();
    }),
  };
}
