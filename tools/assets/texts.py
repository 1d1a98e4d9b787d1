"""Every text the game shows, in English and Chinese.

Strings files hold one "key" = "value"; entry per line: values have no escape
sequences and no line breaks, and are plain text, never formats. Line limits
count characters of the font size: a store description is shown at 0.8 of a
21 point (Chinese 24 point) font on a card about 200 points wide; a tutorial
panel's text is 21 points.
"""

import plistlib

STRINGS = {
    "en": {
        "PlayGame": "Play",
        "ResumeGame": "Resume",
        "EarnCoins": "Earn Coins",
        "ClassicMode": "Classic Mode",
        "InsaneMode": "Insane Mode",
        "LeisureMode": "Leisure Mode",
        "QuitQuestion": "Are you sure you want to quit?",
        "Yes": "Yes",
        "No": "No",
        "MusicVolumnLabel": "Music",
        "EffectVolumnLabel": "Effects",
        "OK": "OK",
        "RoundOver": "Round Over",
        "ScoreLabel": "Score",
        "BestLabel": "Best",
        "BonusLabel": "Coins",
        "Menu": "Menu",
        "PlayAgain": "Play Again",
        "NewBest": "New Best!",
        "NoRank": "Not Ranked",
        "Rank": "Rank",
        "NoPlace": "No room for these birds!",
        "AmountLabel": "Owned:",
        "DiscountLabel": "Discount",
        "NotEnoughCoins": "Not enough coins!",
        "OffersTip": "Earn free coins here!",
        "Buy": "Buy",
        "BestScores": "Best Scores",
        "NoScoresYet": "No scores in this mode yet.",
        "TotalRounds": "Rounds",
        "TotalGroups": "Groups",
        "TotalBiggestGroup": "Biggest",
        "TotalCoins": "Coins",
        "ClassicModeRule": "15 s a move",
        "InsaneModeRule": "9 s a move",
        "LeisureModeRule": "No clock, no stop watch",
        "RestartButtonName": "Restart",
        "HomeButtonName": "Menu",
        "ResumeButtonName": "Resume",
        "RestartAgainToLose": "Press again to restart: this round's points are lost",
        "BoughtTip": "Bought!",
        "CoinsFromRounds": "Every round's points earn coins",
    },
    "zh": {
        "PlayGame": "开始游戏",
        "ResumeGame": "继续游戏",
        "EarnCoins": "赚取金币",
        "ClassicMode": "经典模式",
        "InsaneMode": "疯狂模式",
        "LeisureMode": "休闲模式",
        "QuitQuestion": "确定要退出游戏吗？",
        "Yes": "退出",
        "No": "再玩一会儿",
        "MusicVolumnLabel": "音乐",
        "EffectVolumnLabel": "音效",
        "OK": "确定",
        "RoundOver": "本局结束",
        "ScoreLabel": "得分",
        "BestLabel": "最高分",
        "BonusLabel": "金币奖励",
        "Menu": "菜单",
        "PlayAgain": "再来一局",
        "NewBest": "新纪录！",
        "NoRank": "未上榜",
        "Rank": "排名",
        "NoPlace": "放不下这串小鸟了！",
        "AmountLabel": "拥有：",
        "DiscountLabel": "折扣",
        "NotEnoughCoins": "金币不够啦！",
        "OffersTip": "点这里免费赚金币！",
        "Buy": "购买",
        "BestScores": "最高分榜",
        "NoScoresYet": "这个模式还没有成绩。",
        "TotalRounds": "局数",
        "TotalGroups": "消除组数",
        "TotalBiggestGroup": "最大组",
        "TotalCoins": "金币",
        "ClassicModeRule": "每步 15 秒",
        "InsaneModeRule": "每步 9 秒",
        "LeisureModeRule": "不计时，没有秒表",
        "RestartButtonName": "重新开始",
        "HomeButtonName": "菜单",
        "ResumeButtonName": "继续",
        "RestartAgainToLose": "再按一次重新开始，本局得分将丢失",
        "BoughtTip": "购买成功！",
        "CoinsFromRounds": "每局的得分都会换成金币",
    },
}

STORE = {
    "en": {
        "stop-watch": ("Stop Watch", "Stops the move clock for one whole minute.", 11),
        "cut-tail": ("Cut Tail", "Snips the last bird off the string: one cell less to slide.", 11),
        "omni-egg": ("Omni Egg", "Hatches an omni bird in the string. It matches every colour.", 11),
    },
    "zh": {
        "stop-watch": ("秒表", "让计时停下整整一分钟。", 8),
        "cut-tail": ("断尾", "剪掉队尾的一只鸟，少划一格。", 8),
        "omni-egg": ("万能蛋", "在队列里孵出一只万能鸟，它能和任何颜色相连。", 8),
    },
}

TUTORIAL = {
    "en": {
        "steps-intro": ("Welcome to Perch! Let's learn how to play.", 13),
        "step-1": ("This column shows the next four birds. Slide your finger over empty cells to lay them down, one per cell.", 16),
        "step-2": ("Every move has a time limit. When the clock reaches 0, the round is over: keep an eye on it!", 14),
        "step-3": ("Six or more birds of one colour that touch each other fly away. Touching corners count too!", 14),
        "step-4": ("Well done! After each move the clock starts again from full.", 14),
        "step-5": ("See the white bird with the star? It is an omni bird: it matches every colour.", 14),
        "step-6": ("Now follow the finger. The omni bird can join two groups at once!", 14),
        "step-7": ("Two groups in one move: each of them scores double!", 14),
        "items-intro": ("When things get tight, items can help. Watch what each one does!", 13),
        "item-stop-watch": ("Stop Watch: stops the clock for a whole minute.", 15),
        "item-cut-tail": ("Cut Tail: takes the last bird off the string.", 15),
        "item-omni-egg": ("Omni Egg: turns a bird of the string into an omni bird.", 15),
        "finish": ("You're ready! Tap anywhere to play.", 12),
    },
    "zh": {
        "steps-intro": ("欢迎！我们一起来学学怎么玩吧。", 11),
        "step-1": ("这一列是接下来的四只鸟。用手指划过相邻的空格，把它们一格一只放到棋盘上。", 12),
        "step-2": ("每一步都有时间限制。时钟走到0，这一局就结束了，要留意时钟！", 12),
        "step-3": ("六只或更多同色的鸟连在一起就会飞走，斜着相连也算！", 12),
        "step-4": ("干得好！每走完一步，时钟都会重新计时。", 12),
        "step-5": ("看到这只带星星的白鸟了吗？它是万能鸟，可以当作任何颜色。", 12),
        "step-6": ("跟着手指划一遍。万能鸟能同时连起两组！", 12),
        "step-7": ("一步消掉两组，每组得分都翻倍！", 12),
        "items-intro": ("遇到难关时，道具能帮上忙。看看它们怎么用！", 11),
        "item-stop-watch": ("秒表：让时钟停下整整一分钟。", 10),
        "item-cut-tail": ("断尾：去掉队列里最后一只鸟。", 10),
        "item-omni-egg": ("万能蛋：把队列里的一只鸟变成万能鸟。", 10),
        "finish": ("学会啦！点击任意位置开始游戏。", 10),
    },
}

HEADERS = {"en": "Perch interface texts, English", "zh": "Perch interface texts, Chinese"}


def strings_file(lang):
    lines = [f"/* {HEADERS[lang]} */", ""]
    for key, value in STRINGS[lang].items():
        lines.append(f'"{key}" = "{value}";')
    return ("\n".join(lines) + "\n").encode("utf-8")


def store_plist(lang):
    catalog = {}
    for key, (name, description, limit) in STORE[lang].items():
        catalog[key] = {"name": name, "description": description, "line-limit": limit}
    return plistlib.dumps({"catalog": catalog}, fmt=plistlib.FMT_XML, sort_keys=True)


def tutorial_plist(lang):
    entries = {key: {"text": text, "line-limit": limit} for key, (text, limit) in TUTORIAL[lang].items()}
    return plistlib.dumps({"tutorial": entries}, fmt=plistlib.FMT_XML, sort_keys=True)


def all_text(lang):
    """Every character a language's texts use."""
    parts = list(STRINGS[lang].values())
    for name, description, _ in STORE[lang].values():
        parts += [name, description]
    parts += [text for text, _ in TUTORIAL[lang].values()]
    return "".join(parts)
