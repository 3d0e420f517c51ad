// The two-finger tap of the page's input, without a browser: two fingers laid
// together and lifted where they were outline the controls; one finger, or
// fingers that wander, do not.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { TwoFingerTap } from '../../src/frontends/web/page/input.js';

const SLOP = 40;

// Plays touches, [kind, finger, x, y], and gives what each call answered.
function play(touches) {
  const gesture = new TwoFingerTap(SLOP);
  return touches.map(([kind, id, x, y]) => gesture[kind](id, x, y));
}

test('two fingers lifted where they were make a two-finger tap once the last lifts', () => {
  assert.deepEqual(
    play([['press', 1, 100, 100], ['press', 2, 300, 100], ['release', 1, 110, 95], ['release', 2, 300, 120]]),
    [false, true, false, true],
  );
});

test('one finger is a plain tap, and a gesture that wandered reveals nothing', () => {
  for (const touches of [
    [['press', 1, 100, 100], ['release', 1, 100, 100]],
    [['press', 1, 100, 100], ['press', 2, 300, 100], ['release', 1, 100, 100], ['release', 2, 300, 200]],
    [['press', 1, 100, 100], ['press', 2, 300, 100], ['release', 2, 400, 100], ['release', 1, 100, 100]],
  ]) {
    assert.equal(play(touches).at(-1), false, JSON.stringify(touches));
  }
});

test('after a gesture ends the next single touch is a plain one again', () => {
  const answers = play([
    ['press', 1, 0, 0], ['press', 2, 50, 0], ['release', 2, 50, 0], ['release', 1, 0, 0],
    ['press', 3, 0, 0], ['release', 3, 0, 0],
  ]);
  assert.deepEqual(answers, [false, true, false, true, false, false]);
});
