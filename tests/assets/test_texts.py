"""The text table as a careful editor reads it: each script keeps to its own characters and punctuation."""

import json
import unittest
from pathlib import Path

TEXTS = Path(__file__).resolve().parents[2] / "assets" / "texts"

# Pairs of a simplified character and its traditional form, where neither is written in the other script.
PAIRS = (
    "个個 们們 这這 来來 时時 为為 说說 国國 会會 对對 学學 么麼 过過 没沒 还還 进進 开開 关關 门門 问問 间間 闻聞 "
    "听聽 话話 请請 让讓 谢謝 认認 识識 语語 读讀 课課 试試 该該 谁誰 调調 论論 设設 记記 讲講 许許 诉訴 证證 评評 "
    "词詞 译譯 议議 计計 订訂 误誤 见見 观觀 规規 视視 览覽 觉覺 亲親 车車 转轉 轮輪 软軟 较較 输輸 辆輛 马馬 骑騎 "
    "验驗 驶駛 鸟鳥 鸡雞 鸭鴨 鱼魚 鲜鮮 龙龍 长長 张張 东東 动動 电電 无無 机機 发發 头頭 买買 卖賣 实實 宝寶 "
    "写寫 农農 乐樂 书書 业業 从從 众眾 优優 伤傷 价價 体體 儿兒 兴興 养養 击擊 则則 刚剛 创創 办辦 "
    "务務 劳勞 势勢 区區 医醫 单單 卫衛 厅廳 历歷 压壓 县縣 参參 双雙 变變 吗嗎 员員 响響 团團 园園 围圍 图圖 圆圓 "
    "场場 块塊 坚堅 坏壞 声聲 处處 备備 夺奪 奋奮 妈媽 孙孫 宠寵 审審 导導 寻尋 将將 尔爾 尝嘗 层層 岁歲 岛島 币幣 "
    "师師 帅帥 带帶 帮幫 广廣 应應 庆慶 库庫 弃棄 弹彈 归歸 当當 录錄 彻徹 径徑 忆憶 怀懷 态態 总總 恋戀 恶惡 "
    "悦悅 惊驚 战戰 戏戲 执執 扩擴 扫掃 扬揚 扰擾 抢搶 护護 报報 担擔 拥擁 择擇 挡擋 挥揮 损損 换換 摆擺 "
    "摇搖 数數 敌敵 断斷 旧舊 显顯 暂暫 术術 杀殺 杂雜 权權 条條 极極 构構 枪槍 标標 树樹 样樣 桥橋 梦夢 "
    "检檢 楼樓 欢歡 残殘 毕畢 气氣 汉漢 汤湯 沟溝 泽澤 洁潔 浅淺 测測 济濟 浓濃 润潤 涨漲 湿濕 满滿 滚滾 灭滅 "
    "灯燈 灵靈 炉爐 点點 炼煉 烂爛 烦煩 热熱 爱愛 爷爺 牵牽 犹猶 状狀 独獨 狮獅 猎獵 猪豬 猫貓 环環 现現 画畫 "
    "畅暢 疗療 盖蓋 盘盤 监監 矿礦 码碼 砖磚 础礎 礼禮 祷禱 祸禍 离離 积積 称稱 稳穩 穷窮 窝窩 竞競 笔筆 "
    "笼籠 签簽 简簡 类類 纪紀 级級 纯純 纸紙 线線 练練 组組 细細 终終 经經 结結 绕繞 绘繪 给給 绝絕 统統 继繼 续續 "
    "绩績 绪緒 维維 绿綠 缘緣 编編 缩縮 网網 罗羅 职職 联聯 聪聰 肃肅 脑腦 舰艦 艺藝 节節 芦蘆 苏蘇 苹蘋 荣榮 药藥 "
    "获獲 虽雖 补補 装裝 贝貝 负負 财財 责責 败敗 货貨 质質 购購 贵貴 费費 贺賀 资資 赏賞 赚賺 赛賽 赢贏 赶趕 跃躍 "
    "轻輕 边邊 达達 迁遷 运運 远遠 连連 迟遲 选選 递遞 逻邏 遗遺 邮郵 邻鄰 酱醬 释釋 钟鐘 钢鋼 钥鑰 钱錢 铁鐵 "
    "铃鈴 银銀 链鏈 锁鎖 错錯 锅鍋 键鍵 镜鏡 闪閃 闭閉 闯闖 闹鬧 阅閱 队隊 阳陽 阴陰 阵陣 阶階 际際 陆陸 险險 随隨 "
    "隐隱 难難 雾霧 顶頂 项項 顺順 须須 顾顧 顿頓 预預 领領 频頻 颗顆 题題 颜顏 额額 风風 飞飛 饭飯 饮飲 饱飽 饼餅 "
    "馆館 饿餓 驱驅 鸣鳴 麦麥 齐齊 齿齒 龟龜 奖獎 励勵 仓倉 竖豎 萝蘿 袭襲 钮鈕 红紅 尽盡 汇匯 坛壇 "
    "弥彌 剧劇 剑劍 厉厲 吓嚇 叹嘆 呜嗚 哗嘩 啰囉 喷噴 严嚴 壮壯 妇婦 娱娛"
).split()
# Traditional characters whose simplified form is also written in traditional texts, with another meaning.
TRADITIONAL_ALONE = "後裡裏隻麵幹範係繫雲鬆復複髮衝錶遊週闆醜鹹曆檯颱嚮準緻葉號幾劃餘適勝築塗據蔔樸煙穫儘彙罈瀰"

SIMPLIFIED_ONLY = {simplified for simplified, _ in PAIRS}
TRADITIONAL_ONLY = {traditional for _, traditional in PAIRS} | set(TRADITIONAL_ALONE)
HALF_WIDTH = set("!?,:;()") | {"､", "..."}  # What Chinese and Japanese write at full width.

# The texts of the video offer and a few captions have always read so, and are kept letter for letter.
KEPT = {"Ads": None, "System": {"language", "dusrnm", "rwdchoose", "rwdchart", "tcnctfail", "ccnctfail", "score",
                                "best", "gameresume"}}


def texts():
    """(file, path, language, text) of every text that the table holds."""
    for file in sorted(TEXTS.glob("*.json")):
        yield from _leaves(file.stem, json.loads(file.read_text(encoding="utf-8")), [])


def _leaves(group, node, path):
    if isinstance(node, list):
        for index, item in enumerate(node):
            yield from _leaves(group, item, [*path, str(index)])
    elif all(isinstance(value, str) for value in node.values()):
        kept = KEPT.get(group, set())
        if group not in KEPT or (kept is not None and path[0] not in kept):
            yield from ((group, ".".join(path), language, text) for language, text in node.items())
    else:
        for key, value in node.items():
            yield from _leaves(group, value, [*path, key])


class Texts(unittest.TestCase):
    def test_each_chinese_script_keeps_to_its_own_characters(self):
        foreign = {"zh-Hans": TRADITIONAL_ONLY, "zh-Hant": SIMPLIFIED_ONLY}
        for group, path, language, text in texts():
            if language in foreign:
                with self.subTest(f"{group} {path} {language}"):
                    self.assertEqual(sorted(set(text) & foreign[language]), [], text)

    def test_chinese_and_japanese_punctuate_at_full_width(self):
        for group, path, language, text in texts():
            if language != "en":
                with self.subTest(f"{group} {path} {language}"):
                    self.assertEqual([mark for mark in HALF_WIDTH if mark in text], [], text)

    def test_the_table_tells_the_scripts_apart(self):
        self.assertEqual(SIMPLIFIED_ONLY & TRADITIONAL_ONLY, set())
        for text in ("我们来这里", "這個遊戲"):
            self.assertTrue(set(text) & (SIMPLIFIED_ONLY | TRADITIONAL_ONLY), text)


if __name__ == "__main__":
    unittest.main()
