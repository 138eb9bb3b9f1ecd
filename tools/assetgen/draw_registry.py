"""Which function draws which "draw\\" picture: each draw_*.py module marks its
makers with @picture("name.png"); gen_draw.py saves and checks the results."""

_MAKERS = {}


def picture(*names):
    def mark(fn):
        for n in names:
            if n in _MAKERS:
                raise ValueError(f"two makers for {n}")
            _MAKERS[n] = (fn, n)
        return fn
    return mark


def has(name):
    return name in _MAKERS


def names():
    return list(_MAKERS)


def make(name):
    fn, _ = _MAKERS[name]
    return fn()
