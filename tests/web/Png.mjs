// The pixels of a screenshot: a PNG as Chromium writes one (8 bits a
// channel, RGB or RGBA, not interlaced) read into rows of RGBA.
import { inflateSync } from "node:zlib";

export function readPng(png) {
    let at = 8;
    let header;
    const data = [];
    while (at < png.length) {
        const length = png.readUInt32BE(at);
        const type = png.toString("latin1", at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === "IHDR")
            header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
        else if (type === "IDAT")
            data.push(body);
        at += 12 + length;
    }
    const channels = { 2: 3, 6: 4 }[header.colour];
    if (header.depth !== 8 || channels === undefined || header.interlace !== 0)
        throw new Error(`a PNG of a kind this reader does not know: ${JSON.stringify(header)}`);
    const raw = inflateSync(Buffer.concat(data));
    const stride = header.width * channels;
    const pixels = Buffer.alloc(header.width * header.height * 4);
    let previous = Buffer.alloc(stride);
    for (let y = 0; y < header.height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? line[x - channels] : 0;
            const up = previous[x];
            const upLeft = x >= channels ? previous[x - channels] : 0;
            const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            line[x] = (line[x] + predictor) & 0xff;
        }
        for (let x = 0; x < header.width; ++x)
            for (let c = 0; c < 4; ++c)
                pixels[(y * header.width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
        previous = line;
    }
    return {
        width: header.width,
        height: header.height,
        // The colour at a pixel, as "r,g,b".
        at(x, y) {
            const offset = (Math.round(y) * header.width + Math.round(x)) * 4;
            return `${pixels[offset]},${pixels[offset + 1]},${pixels[offset + 2]}`;
        },
    };
}

function paeth(left, up, upLeft) {
    const estimate = left + up - upLeft;
    const [toLeft, toUp, toUpLeft] = [left, up, upLeft].map((value) => Math.abs(estimate - value));
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}
