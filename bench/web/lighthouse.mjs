// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse (npm, pinned in tests/web/) against the local server with
// Debian's chromium: the performance, accessibility and best-practices
// scores, and every audit that fell short.
//   ./scripts/web.sh --build && node bench/web/lighthouse.mjs
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromiumFlags, serve, top } from "../../tests/web/browser.mjs";

const work = mkdtempSync(join(tmpdir(), "tallowby-lighthouse-"));
const server = await serve();
try {
    const result = spawnSync(
        join(top, "tests/web/node_modules/.bin/lighthouse"),
        [
            server.url,
            "--quiet",
            "--output=json",
            `--output-path=${join(work, "report.json")}`,
            `--chrome-flags=${[...chromiumFlags, `--user-data-dir=${join(work, "profile")}`].join(" ")}`,
            "--only-categories=performance,accessibility,best-practices",
        ],
        { env: { ...process.env, CHROME_PATH: "/usr/bin/chromium" }, stdio: "inherit", timeout: 300000 },
    );
    if (result.status !== 0) throw new Error(`lighthouse ended with ${result.status}`);
    const report = JSON.parse(readFileSync(join(work, "report.json"), "utf8"));
    for (const [name, category] of Object.entries(report.categories))
        console.log(`${name}: ${Math.round(category.score * 100)}`);
    for (const audit of Object.values(report.audits))
        if (audit.score !== null && audit.score < 1 && !["informative", "manual"].includes(audit.scoreDisplayMode))
            console.log(`  ${audit.id}: ${audit.score} ${audit.displayValue || ""}`);
} finally {
    await server.stop();
    rmSync(work, { recursive: true, force: true });
}
