import { launch, open } from './browser.mjs';
const browser = await launch();
const context = await browser.createBrowserContext();
const page = await open(context, 'file:///tmp/h27-studio.html');
const text = 'Four score and seven years ago our fathers brought forth on this continent, a new nation, conceived in Liberty, and dedicated to the proposition that all men are created equal. Now we are engaged in a great civil war, testing whether that nation, or any nation so conceived and so dedicated, can long endure. Four score and seven years ago our fathers brought forth';
console.log(await page.evaluate(async (text) => {
  const m = await createStudio();
  const draft = { title: '', author: 'Lincoln Gettysburg Address', quotation: text, columns: 0, copyright: '', notes: '', rows: [] };
  const t = [];
  for (let i = 0; i < 20; ++i) { const s = performance.now(); studioBridge.ask(m, { op: 'analyze', draft }); t.push(performance.now() - s); }
  t.sort((a, b) => a - b);
  const field = document.getElementById('quotation');
  const u = [];
  for (let i = 0; i < 20; ++i) { const s = performance.now(); field.value = text + 'e'.repeat(i); field.dispatchEvent(new Event('input', { bubbles: true })); void document.getElementById('diagram').offsetHeight; u.push(performance.now() - s); }
  u.sort((a, b) => a - b);
  return `analyze median ${t[10].toFixed(1)} ms; whole keystroke median ${u[10].toFixed(1)} ms`;
}, text));
await browser.close(); browser.removeProfile();
