"""What a clerk must see of a window: on the screen, whole, where its screen
says it opens, and the parts of it a step changes."""

import os

from xsession import SessionError, wait_for

# Window-manager placement and frame sizes differ by a few pixels.
PLACE_TOLERANCE = 24


def twips(value):
    """Twips of the screens' designs as pixels at 96 dpi."""
    return round(value / 15)


def centre(rect):
    """The centre of a design rectangle in twips, in pixels."""
    left, top, width, height = rect
    return twips(left + width / 2), twips(top + height / 2)


def require(condition, message):
    if not condition:
        raise SessionError(message)


def require_on_screen(session, window):
    require(window.viewable, f"{window} is not viewable")
    require(window.client.width >= 100 and window.client.height >= 10, f"{window} is too small to be seen")
    require(window.frame.inside(session.screen), f"{window} is not wholly on the screen {session.screen}")


def require_centred(session, window):
    require_on_screen(session, window)
    cx, cy = window.frame.centre()
    sx, sy = session.screen.centre()
    require(abs(cx - sx) <= PLACE_TOLERANCE and abs(cy - sy) <= PLACE_TOLERANCE,
            f"{window} is not centred on the screen {session.screen}")


def require_under_field(session, window, screen, field, what):
    """The window opens just under the field (left, top, width, height in
    twips) of the screen's window, and whole on the screen."""
    left, top, _, height = field
    field_left = screen.client.x + twips(left)
    field_bottom = screen.client.y + twips(top + height)
    require(abs(window.frame.x - field_left) <= 4 and abs(window.frame.y - field_bottom) <= 4,
            f"{what} opens under its field at {field_left},{field_bottom}, not at "
            f"{window.frame.x},{window.frame.y}")
    require_on_screen(session, window)


def fills_screen(session, window):
    f, s = window.frame, session.screen
    return (abs(f.x - s.x) <= 2 and abs(f.y - s.y) <= 2 and abs(f.right - s.right) <= 2
            and abs(f.bottom - s.bottom) <= 2)


def require_fills_screen(session, window, timeout=30):
    """The window once the window manager has maximised it: a window that
    opens maximised may show at its own size for a moment before the window
    manager gives it the screen. The window returned is the maximised one,
    whose place the caller clicks by."""
    last = [window]

    def probe():
        current = session.window(window.wid) or last[0]
        last[0] = current
        return current if current.viewable and fills_screen(session, current) else None
    try:
        window = wait_for(f"{window} to fill the screen", probe, timeout, interval=0.25)
    except SessionError:
        raise SessionError(f"{last[0]} does not fill the screen {session.screen}") from None
    require_on_screen(session, window)
    return window


def pixels(session, window, area):
    """The raw pixels of an area of the window's inner part (x, y, width,
    height in pixels of the inner part)."""
    x, y, width, height = area
    crop = f"{width}x{height}+{window.client.x + x}+{window.client.y + y}"
    return session.raw_pixels(crop)


def wait_changed(session, window, area, before, what, timeout=30):
    """Waits until an area shows something else than before, and then until
    the programs are done drawing it and it has stopped changing."""
    wait_for(what, lambda: pixels(session, window, area) != before, timeout)
    session.wait_idle(what + " to be drawn")
    last = [None]

    def steady():
        now = pixels(session, window, area)
        same = now == last[0]
        last[0] = now
        return same
    wait_for(what + " to be drawn", steady, timeout, interval=0.3)


def area_of(left, top, width, height):
    """A design rectangle in twips as a pixel area."""
    return (twips(left), twips(top), twips(width), twips(height))


def file_complete(path):
    """A file that exists and is not empty. The program writes every file
    under a name of its own and renames it into place once it is whole, so a
    file at its name is complete: nothing here waits for it to stop growing."""
    return os.path.exists(path) and os.path.getsize(path) > 0
