// The program's icon at the sizes an installed web page asks for, from its
// XPM source (a few colours on 32 × 32 pixels): each pixel becomes a square
// of them, as pixel art is enlarged, in an indexed PNG.
import { deflateSync } from "node:zlib";

// The XPM's strings: its size, its colours, then a row of pixels each.
function readXpm(text) {
    const strings = [...text.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((match) => match[1]);
    const [width, height, colourCount, perPixel] = strings[0].trim().split(/\s+/).map(Number);
    const colours = strings.slice(1, 1 + colourCount).map((line) => ({
        key: line.slice(0, perPixel),
        colour: line.slice(perPixel).match(/\bc\s+(\S+)/)[1],
    }));
    const rows = strings.slice(1 + colourCount, 1 + colourCount + height)
        .map((row) => Array.from({ length: width }, (_, x) => colours.findIndex((entry) => entry.key === row.slice(x * perPixel, (x + 1) * perPixel))));
    return { width, height, colours: colours.map((entry) => entry.colour), rows };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});

function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes)
        crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    out.write(type, 4, "latin1");
    data.copy(out, 8);
    out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
    return out;
}

// The PNG of the XPM's picture with every pixel `scale` pixels wide and high.
export function iconPng(xpmText, scale) {
    const { width, height, colours, rows } = readXpm(xpmText);
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width * scale, 0);
    header.writeUInt32BE(height * scale, 4);
    header.set([8, 3, 0, 0, 0], 8);  // 8 bits of palette index a pixel
    const palette = Buffer.from(colours.flatMap((colour) => {
        const hex = colour.toLowerCase() === "none" ? "000000" : colour.replace("#", "");
        return [0, 2, 4].map((at) => parseInt(hex.slice(at, at + 2), 16));
    }));
    const opacity = Buffer.from(colours.map((colour) => (colour.toLowerCase() === "none" ? 0 : 255)));
    const lines = [];
    for (const row of rows) {
        const line = Buffer.from([0, ...row.flatMap((index) => Array(scale).fill(index))]);
        for (let i = 0; i < scale; ++i)
            lines.push(line);
    }
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk("IHDR", header),
        chunk("PLTE", palette),
        chunk("tRNS", opacity),
        chunk("IDAT", deflateSync(Buffer.concat(lines), { level: 9 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}
