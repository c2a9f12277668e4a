// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of the page's renderer, as the system counts it and as
// chromium's own memory dump divides it, for the web benchmarks.
import { readFileSync, readdirSync } from "node:fs";

/**
 * The page's renderer: of every process the browser started, however deep,
 * the renderer holding the most memory of its own (a spare one may wait
 * beside it). Its pid, resident set and private memory, in kB.
 */
export function rendererMemory(browser) {
    const parents = new Map();
    for (const pid of readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
            parents.set(pid, stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
        } catch {
            // gone already
        }
    }
    const ours = new Set([String(browser.process().pid)]);
    for (let grew = true; grew; ) {
        grew = false;
        for (const [pid, parent] of parents)
            if (ours.has(parent) && !ours.has(pid)) ours.add(pid), (grew = true);
    }
    let found = { pid: 0, rssKb: 0, privateKb: -1 };
    for (const pid of ours) {
        try {
            if (!readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer")) continue;
            const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
            const field = (name) => Number((rollup.match(new RegExp(`${name}:\\s+(\\d+)`)) || [0, 0])[1]);
            const own = field("Private_Clean") + field("Private_Dirty");
            if (own > found.privateKb) found = { pid: Number(pid), rssKb: field("Rss"), privateKb: own };
        } catch {
            // gone already
        }
    }
    return found;
}

/**
 * Chromium's memory dump of one process (by its system pid), detailed: the
 * size each allocator holds, and the parts below that say where pictures
 * go, in MB by name.
 */
export async function memoryDump(browser, pid) {
    const cdp = await browser.target().createCDPSession();
    try {
        const done = new Promise((resolve) => cdp.once("Tracing.tracingComplete", resolve));
        await cdp.send("Tracing.start", {
            transferMode: "ReturnAsStream",
            traceConfig: {
                includedCategories: ["disabled-by-default-memory-infra"],
                excludedCategories: ["*"],
                memoryDumpConfig: { triggers: [] },
            },
        });
        const { success } = await cdp.send("Tracing.requestMemoryDump", { deterministic: true, levelOfDetail: "detailed" });
        await cdp.send("Tracing.end");
        const { stream } = await done;
        let text = "";
        for (;;) {
            const chunk = await cdp.send("IO.read", { handle: stream });
            text += chunk.base64Encoded ? Buffer.from(chunk.data, "base64").toString() : chunk.data;
            if (chunk.eof) break;
        }
        await cdp.send("IO.close", { handle: stream });
        if (!success) return null;
        const events = JSON.parse(text).traceEvents ?? JSON.parse(text);
        const dump = events.find((e) => e.ph === "v" && e.pid === pid && e.args?.dumps?.allocators);
        if (!dump) return null;
        const mb = (attrs) => (attrs?.size ? parseInt(attrs.size.value, 16) / 2 ** 20 : 0);
        // Each allocator's whole, and the parts that say where pictures go.
        const parts = /^(cc\/(image|tile)_memory|web_cache\/Image_resources|skia\/sk_resource_cache|partition_alloc\/partitions\/[^/]+)$/;
        const allocators = {};
        for (const [name, { attrs }] of Object.entries(dump.args.dumps.allocators))
            if (!name.includes("/") || parts.test(name)) allocators[name] = mb(attrs);
        return allocators;
    } finally {
        await cdp.detach().catch(() => {});
    }
}
