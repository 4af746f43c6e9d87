// A part of the studio packed as the page carries it: gzip, then base64,
// which the page unpacks with the browser's own DecompressionStream. Node
// is at hand wherever Emscripten is, as Emscripten runs on it.
//   node pack_gzip.mjs IN OUT
import fs from 'node:fs';
import zlib from 'node:zlib';

const [input, output] = process.argv.slice(2);
fs.writeFileSync(output, zlib.gzipSync(fs.readFileSync(input), { level: 9 }).toString('base64'));
