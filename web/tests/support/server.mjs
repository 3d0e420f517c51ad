// A static server for the built site on 127.0.0.1, as a plain web host would
// serve it: gzip for what compresses, none for what is compressed already.
// Like such a host it names each version of a file (ETag, Last-Modified) and
// answers a browser that has that version already with 304. It counts the
// bytes of the bodies it sends, so a test can tell what a visit downloaded.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
};
const PACKED = new Set(['.png', '.ogg']);

// The file a request names under the site, or null outside it.
function fileOf(root, url) {
  const path = decodeURIComponent(new URL(url, 'http://host').pathname);
  const relative = normalize(path.endsWith('/') ? `${path}index.html` : path).replace(/^\/+/, '');
  return relative.startsWith('..') ? null : relative;
}

async function read(root, relative) {
  try {
    const file = join(root, relative);
    const info = await stat(file);
    const version = { etag: `"${info.size}-${info.mtimeMs}"`, 'last-modified': info.mtime.toUTCString() };
    return { body: await readFile(file), version };
  } catch {
    return null;
  }
}

function encoded(request, relative, body) {
  const type = extname(relative);
  const headers = { 'content-type': TYPES[type] ?? 'application/octet-stream' };
  if (PACKED.has(type) || !/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
    return { headers, body };
  }
  return { headers: { ...headers, 'content-encoding': 'gzip' }, body: gzipSync(body, { level: 9 }) };
}

export async function serve(root) {
  let sent = 0;
  const files = new Map();
  const server = createServer(async (request, response) => {
    const relative = fileOf(root, request.url);
    const found = relative && (await read(root, relative));
    if (!found) return void response.writeHead(404).end();
    files.set(relative, (files.get(relative) ?? 0) + 1);
    if (request.headers['if-none-match'] === found.version.etag) {
      return void response.writeHead(304, found.version).end();
    }
    const { headers, body } = encoded(request, relative, found.body);
    const head = request.method === 'HEAD';
    if (!head) sent += body.length;
    response.writeHead(200, { ...found.version, ...headers, 'content-length': body.length });
    response.end(head ? undefined : body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // Body bytes sent and how often each file was asked for, since the last reset.
    counted: () => ({ bytes: sent, files: new Map(files) }),
    reset: () => {
      sent = 0;
      files.clear();
    },
    close: () => new Promise((done) => server.close(done)),
  };
}
