/*
 * Picks a set of phrases by exact language code; the texts stand in the order of the members of
 * `Phrases`, which must match.
 */
#include "platform/device/phrases.hpp"

namespace qdl {

Phrases phrasesIn(std::string_view language) {
    if (language == "ja")
        return {"このリンクはまだ設定されていません。", "リンクを開けませんでした。", "パソコンからはSMSを送れません。",
                "コピーしました"};
    if (language == "zh-Hans")
        return {"此链接尚未设置。", "无法打开链接。", "电脑无法发送短信。", "已复制到剪贴板"};
    if (language == "zh-Hant")
        return {"此連結尚未設定。", "無法開啟連結。", "電腦無法傳送簡訊。", "已複製到剪貼簿"};
    // Codes without a set of their own get English, and so does a longer form such as "ja-JP".
    return {"This link has not been set up.", "The link could not be opened.",
            "Text messages cannot be sent from a computer.", "Copied to the clipboard"};
}

} // namespace qdl
