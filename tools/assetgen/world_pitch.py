"""The Pitch's goals in world 0 ("meadow"): background pieces 10 (the goal
at the left end, its net on the left) and 11 (the one at the right end), so
the player sees where the ball must go. They stand behind the ball and the
hero like every background piece.

Called by gen_world.py, which owns the saving helpers; the pictures follow
the same black-mask rules.
"""

from PIL import Image

from style import Canvas, c

GOAL_W, GOAL_H = 72, 128


def _goal(cv):
    """A goal seen from the side, open to the right: the net at the back,
    the crossbar on top and the post at the front."""
    net = c("white")
    for k in range(9):
        x = 8 + k * 7
        cv.line([(x, 10), (x, GOAL_H - 2)], fill=net, width=1.5)
    for k in range(17):
        y = 10 + k * 7
        cv.line([(6, y), (GOAL_W - 10, y)], fill=net, width=1.5)
    cv.rect(2, 4, 9, GOAL_H, fill=c("white"), radius=2)               # back post
    cv.rect(2, 4, GOAL_W - 2, 11, fill=c("white"), radius=2)          # crossbar
    cv.rect(GOAL_W - 10, 4, GOAL_W - 2, GOAL_H, fill=c("white"), radius=2)  # front post
    for y in range(16, GOAL_H - 4, 22):                                # red bands
        cv.rect(GOAL_W - 9, y, GOAL_W - 3, y + 8, fill=c("danger"), outline=False)


def make_pitch(save_masked):
    left = Canvas(GOAL_W, GOAL_H)
    _goal(left)
    picture = left.final()
    save_masked(picture, "world/meadow/btile/10.png", (GOAL_W, GOAL_H))
    save_masked(picture.transpose(Image.FLIP_LEFT_RIGHT), "world/meadow/btile/11.png", (GOAL_W, GOAL_H))
