// Every browser test, one file after another in this one process (one
// headless chromium at a time): node tests/web/run.mjs
import './page.test.mjs';
import './play.test.mjs';
import './progress.test.mjs';
import './native.test.mjs';
import './online.test.mjs';
