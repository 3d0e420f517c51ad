"""The table of drawn views: name -> (title, function returning (body, extra defs))."""

VIEWS = {}


def view(name, title):
    def deco(fn):
        VIEWS[name] = (title, fn)
        return fn
    return deco
