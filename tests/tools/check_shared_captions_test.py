#!/usr/bin/env python3
"""The check of captions copied from the C++ into the page
(check_shared_captions.py) run on small trees with a planted copy: each
copy fails it and names the page's file and line; comments, punctuation
and texts only one side holds pass."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name('check_shared_captions.py')

# (what the C++ holds, what the page holds, the line reported or None when it passes)
CASES = [
    ('QStringLiteral("クラスと児童")', 'head("クラスと児童");', 'web/src/summary/Page.ts:2: "クラスと児童"'),
    ('static constexpr const char *x = "いま";', "const now = 'いま';", 'web/src/summary/Page.ts:2: "いま"'),
    ('std::string s = "読み直す";', 'button(`読み直す`);', 'web/src/summary/Page.ts:2: "読み直す"'),
    # A template is the C++'s text with its places filled, as Qt's %1, %2.
    ('QStringLiteral("レベル%1：%2問")', 'tip(`レベル${level}：${count(\n  `x`)}問`);', 'web/src/summary/Page.ts:2: "レベル%1：%2問"'),
    ('R"(日付を指定)"', 'option("日付を指定");', 'web/src/summary/Page.ts:2: "日付を指定"'),
    ('"取り組んだ\\nレベル"', 'column("取り組んだ\\nレベル");', 'web/src/summary/Page.ts:2: "取り組んだ\\nレベル"'),
    # Comments on either side hold no caption.
    ('QStringLiteral("中央値")', '// the "中央値" line\n/* "中央値" */ median();', None),
    ('// "中央値"\nint median = 0;', 'label("中央値");', None),
    # Punctuation, marks and ASCII are no captions.
    ('"、" "・" "〜" "（" "　" "○" "CSV"', 'join("、", "・", "〜", "（", "　", "○", "CSV");', None),
    # A caption only one side has, or a part of a longer one.
    ('"クラスと児童"', 'head("クラス");', None),
    ('"一覧"', 'tab("一覧を見る");', None),
]


def run_check(cpp, ts, extra=None):
    with tempfile.TemporaryDirectory() as root:
        files = {'src/summary/Window.cpp': cpp + '\n', 'web/src/summary/Page.ts': '// the page\n' + ts + '\n'}
        files.update(extra or {})
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding='utf-8')
        return subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)


class SharedCaptionsCheckTest(unittest.TestCase):
    def test_cases(self):
        for cpp, ts, reported in CASES:
            with self.subTest(cpp=cpp, ts=ts):
                result = run_check(cpp, ts)
                if reported is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn(reported + ' is also in src/summary/Window.cpp', result.stdout)

    def test_only_the_page_sources_are_read(self):
        # The page's tests may hold the C++'s captions: they check them.
        result = run_check('"一覧"', 'tab("見る");', {'web/tests/page.test.mjs': 'tab("一覧");\n'})
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_every_copy_is_named(self):
        result = run_check('"今日" "すべて"', 'a("今日");', {'web/src/Other.ts': 'b("すべて");\n'})
        self.assertEqual(result.returncode, 1)
        self.assertIn('web/src/Other.ts:1: "すべて"', result.stdout)
        self.assertIn('web/src/summary/Page.ts:2: "今日"', result.stdout)


if __name__ == '__main__':
    unittest.main()
