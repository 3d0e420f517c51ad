// Where the built site is: $YASHIKI_SITE, else build-web/site at the top of the tree.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export function site() {
  return process.env.YASHIKI_SITE ?? join(dirname(fileURLToPath(import.meta.url)), '../../../build-web/site');
}
