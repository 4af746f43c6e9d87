import { launch, open } from './browser.mjs';
const browser = await launch();
const context = await browser.createBrowserContext();
const page = await open(context, 'file:///tmp/h27-studio.html');
console.log(await page.evaluate(async () => {
  const out = [];
  const base = { title: '', author: 'Ed', quotation: "Ed's dead-end", columns: 0, copyright: '', notes: '', rows: [] };
  const variants = { empty: {}, title: { title: 'T' }, rows: { rows: [{answer:'EDS', clue:'a'},{answer:'DEADEND', clue:'b'}] }, rowsTitle: { title: 'T', rows: [{answer:'EDS', clue:'a'},{answer:'DEADEND', clue:'b'}] } };
  for (const [name, v] of Object.entries(variants)) {
    const m = await createStudio();
    try { studioBridge.ask(m, { op: 'analyze', draft: { ...base, ...v } }); out.push(name + ' ok'); } catch (e) { out.push(name + ' ' + e.message); }
  }
  return out.join('\n');
}));
await browser.close(); browser.removeProfile();
