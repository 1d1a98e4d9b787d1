"""Every asset name that the code loads, in one place.

The generator makes these and the resource check verifies them. When the game
starts to use a new file, frame, effect or text key, add it here first.
"""

SHEETS = {
    "Sheets/game-scene.plist": [
        "bird-orange.png",
        "bird-green.png",
        "bird-blue.png",
        "bird-purple.png",
        "bird-omni.png",
        "board.png",
        "clock-bg.png",
        "clock-fg.png",
        "infinity.png",
        "score-total.png",
        "tip-bar.png",
        "title.png",
        "ready.png",
        "go.png",
        "button-pause.png",
        "button-store.png",
        "button-restart.png",
        "button-home.png",
        "button-resume.png",
        "sliding-finger.png",
    ],
    # The round loads this sheet beside its own, and the store loads it by
    # itself when opened from the menu: so everything the store shows lives
    # here, the item pictures included.
    "Sheets/store-layer.plist": [
        "card.png",
        "item-stop-watch.png",
        "item-cut-tail.png",
        "item-omni-egg.png",
        "item-stop-watch-bg.png",
        "item-stop-watch-fg.png",
        "item-omni-egg-fg.png",
        "coin-cost.png",
        "coin-total.png",
        "button-arrow.png",
        "button-back.png",
        "button-buy.png",
        "button-earn.png",
        "button-triangle.png",
        "arrow.png",
    ],
    "Sheets/menu-scene.plist": [
        "menu-title.png",
        "wheel.png",
        "menu-bird-blue.png",
        "menu-bird-purple.png",
        "menu-bird-orange.png",
        "menu-bird-omni.png",
        "menu-bird-green.png",
        "menu-button-store.png",
        "shinning.png",
        "eggs.png",
        "menu-button.png",
        "menu-button-setting.png",
        "menu-button-tutorial.png",
        "slider-bar.png",
        "slider-thumb.png",
        "menu-button-scores.png",
    ],
}

IMAGES = [
    "Images/icon.png",
    "Images/background.png",
    "Images/menu-background.png",
    "Images/item-bar.png",
    "Images/rounded-rectangle.png",
    "Images/mask-circle.png",
    "Images/streak.png",
]

EMITTERS = [
    "Emitters/vanish.plist",
    "Emitters/dance-in-the-wind.plist",
]

# Font file name -> which texts it must be able to show: "latin" (English
# texts and digits) or "chinese" (the Chinese texts and ASCII).
FONTS = {
    "Fonts/LilitaOne.ttf": "latin",
    "Fonts/Unkempt.ttf": "latin",
    "Fonts/AppleCasualNum.ttf": "latin",
    "Fonts/HuaKangShaoNv.ttf": "chinese",
}

SOUND_CATALOGUE = "Sounds/sounds.plist"
MIN_MUSIC_TRACKS = 2
EFFECTS = [
    "BUTTON",
    "MENU_BUTTON",
    "PATH_VANISH",
    "ITEM",
    "READY_GO",
    "ONE_SECOND",
    "ROUND_BEST",
    "ROUND_GOOD",
    "ROUND_BAD",
    "BONUS",
    "TIP",
    "BUY_ITEM",
    "BUY_COIN",
    "PAGE_FLIP",
]

# Localised files: the neutral path is the fallback; each language folder is
# inserted after the last "/" of it.
LANGUAGE_FOLDERS = ["en.lproj", "zh.lproj"]
FALLBACK_LANGUAGE = "en.lproj"

STRINGS_FILE = "Fonts/Localizable.strings"
STRINGS_KEYS = [
    "PlayGame",
    "ResumeGame",
    "EarnCoins",
    "ClassicMode",
    "InsaneMode",
    "LeisureMode",
    "QuitQuestion",
    "Yes",
    "No",
    "MusicVolumnLabel",
    "EffectVolumnLabel",
    "OK",
    "RoundOver",
    "ScoreLabel",
    "BestLabel",
    "BonusLabel",
    "Menu",
    "PlayAgain",
    "NewBest",
    "NoRank",
    "Rank",
    "NoPlace",
    "AmountLabel",
    "DiscountLabel",
    "NotEnoughCoins",
    "OffersTip",
    "Buy",
]

STORE_FILE = "Fonts/store.plist"
ITEM_KEYS = ["stop-watch", "cut-tail", "omni-egg"]

TUTORIAL_FILE = "Fonts/tutorial.plist"
TUTORIAL_KEYS = [
    "steps-intro",
    "step-1",
    "step-2",
    "step-3",
    "step-4",
    "step-5",
    "step-6",
    "step-7",
    "items-intro",
    "item-stop-watch",
    "item-cut-tail",
    "item-omni-egg",
    "finish",
]

# Texts that the code writes itself in a given font.
FIXED_TEXTS = ["A Game by Morrow", "0123456789.,%+-x= :"]

# Display colours of the birds; each bird picture's body is drawn in the hue of
# its colour (tools/assets/palette.py gives the lightness).
BIRD_COLOURS = {
    "orange": (213, 101, 0),
    "green": (118, 179, 28),
    "blue": (48, 168, 202),
    "purple": (149, 91, 163),
    "omni": (255, 255, 255),
}

# Nine-slice pictures: file -> (x, y, w, h) of the stretchable centre.
NINE_SLICES = {
    "Images/rounded-rectangle.png": (15, 15, 8, 8),
    "Images/item-bar.png": (18, 18, 6, 6),
}


def localized(path, folder):
    """The path with a language folder inserted after its last "/"."""
    cut = path.rfind("/") + 1
    return path[:cut] + folder + "/" + path[cut:]
