#!/usr/bin/env python3
"""Checks the CSV configuration tables, and turns them into the id enums or the binary files that the client loads."""

import argparse
import csv
import re
import subprocess
import sys
from pathlib import Path

LANGUAGES = ("en", "th", "in")
TEXT_TABLES = ("language", "language_domino", "language_7poker")
SOUND_TABLES = ("Ruzavi99Sound", "7pokerSound")
FIRST_EXTRA_ID = 1000
PLACEHOLDER = re.compile(r"\{\w+\}")

TEXT_COLUMNS = ("id", "key", *LANGUAGES)
SOUND_COLUMNS = ("id", "key", "clip")
COLUMNS = {
    "Localization": ("id", "key", "code", "name"),
    **dict.fromkeys(TEXT_TABLES, TEXT_COLUMNS),
    **dict.fromkeys(SOUND_TABLES, SOUND_COLUMNS),
    "ChatCommon": ("id", "game", "text"),
    "ChatEmoj": ("id", "game", "picture"),
}

# Table, enum, first value, and the enum's comment.
ENUMS = (
    ("Localization", "enLocalization", 1, "The languages."),
    ("language", "enLanguage", 0, "The general texts."),
    ("language_domino", "enLanguage_Domino", 0, "The domino texts."),
    ("language_7poker", "enLanguage_7Poker", 0, "The seven-card poker texts."),
    ("Ruzavi99Sound", "enDominoSound", 0, "The domino sounds."),
    ("7pokerSound", "enSound_SevenPoker", 0, "The seven-card poker sounds."),
)


class TableError(Exception):
    """A fault in a table, with its file and line."""


class Row(dict):
    """The cells of one CSV line by column, and where the line stands."""

    def __init__(self, cells, where):
        super().__init__(cells)
        self.where = where

    def require(self, condition, reason):
        if not condition:
            raise TableError(f"{self.where}: error: {reason}")

    def number(self, column):
        self.require(self[column].isdecimal(), f"{column} is not a number")
        return int(self[column])


def read_csv(path, columns):
    rows = []
    with open(path, encoding="utf-8", newline="") as file:
        reader = csv.reader(file)
        if tuple(next(reader, ())) != columns:
            raise TableError(f"{path}:1: error: the columns must be {','.join(columns)}")
        for cells in filter(None, reader):
            row = Row(zip(columns, cells), f"{path}:{reader.line_num}")
            row.require(len(cells) == len(columns), f"{len(cells)} cells, not {len(columns)}; quote a text with a comma")
            rows.append(row)
    return rows


def read_table(folder, name):
    return read_csv(folder / f"{name}.csv", COLUMNS[name])


def read_extra_texts(folder):
    rows = [row for path in sorted(folder.glob("extra/*.csv")) for row in read_csv(path, ("key", *LANGUAGES))]
    for number, row in enumerate(rows, FIRST_EXTRA_ID):
        row["id"] = str(number)
    return rows


def check_keys(rows, taken=()):
    seen = {row["key"]: row for row in taken}
    for row in rows:
        row.require(re.fullmatch(r"[A-Za-z]\w*", row["key"], re.ASCII), f"'{row['key']}' is not a valid key")
        first = seen.setdefault(row["key"], row)
        row.require(first is row, f"{row['key']} is already at {first.where}")


def check_wording(row):
    for language in LANGUAGES:
        row.require(row[language].strip(), f"{row['key']} has no '{language}' text")
        row.require(
            set(PLACEHOLDER.findall(row[language])) == set(PLACEHOLDER.findall(row["en"])),
            f"{row['key']} has other placeholders in '{language}' than in 'en'",
        )


def write_if_changed(path, content):
    """Leaves an equal file alone, so that nothing that depends on it is rebuilt."""
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def write_ids(folder, header):
    lines = ["// Generated from assets/tables/; edit the CSV files there.", "#pragma once", "", "#include <cstdint>", ""]
    lines += ["namespace quill {", ""]
    for table, enum, first, comment in ENUMS:
        rows = read_table(folder, table)
        check_keys(rows)
        lines += [f"/// {comment}", f"enum class {enum} : std::int32_t {{"]
        for number, row in enumerate(rows, first):
            row.require(row.number("id") == number, f"the id must be {number}: ids run without gaps")
            lines.append(f"  {row['key']} = {number},")
        lines += ["};", ""]
    lines += ["}  // namespace quill", ""]
    write_if_changed(header, "\n".join(lines).encode())


def text_records(rows):
    # Id 0 stands for "no text" and gets no record.
    for row in filter(lambda row: row.number("id") != 0, rows):
        check_wording(row)
        texts = {f"{language}_value": row[language].replace("\\n", "\n") for language in LANGUAGES}
        yield {"id": row.number("id"), "key": row["key"], **texts}


def phrase_records(rows, general):
    ids = {row["key"]: row.number("id") for row in general}
    for row in rows:
        row.require(row["text"] in ids, f"{row['text']} is not a general text")
        yield {"id": row.number("id"), "game_id": row.number("game"), "loc_id": ids[row["text"]]}


def binary_tables(folder):
    """Yields each table's name, its message in tables.proto and its records."""
    tables = {name: read_table(folder, name) for name in COLUMNS}
    extra = read_extra_texts(folder)
    check_keys(extra, taken=[row for name in TEXT_TABLES for row in tables[name]])
    tables["language"] += extra

    yield "Localization", "Localization", [
        {"id": row.number("id"), "language": row["code"], "language_des": row["name"], "can_use": 1}
        for row in tables["Localization"]
    ]
    for name in TEXT_TABLES:
        yield name, "Language", text_records(tables[name])
    for name in SOUND_TABLES:
        yield name, "Sound", [
            {"sound_id": row.number("id"), "sound_description": row["key"], "sound_name": row["clip"]}
            for row in tables[name]
        ]
    yield "ChatCommon", "ChatCommon", phrase_records(tables["ChatCommon"], tables["language"])
    yield "ChatEmoj", "ChatEmoj", [
        {"id": row.number("id"), "game_id": row.number("game"), "emoj_name": row["picture"]}
        for row in tables["ChatEmoj"]
    ]


def literal(value):
    """A value in the text format that protoc reads."""
    if isinstance(value, int):
        return str(value)
    return '"' + value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def write_binaries(folder, output, protoc):
    for name, message, records in binary_tables(folder):
        source = "".join(
            "rows { " + " ".join(f"{field}: {literal(value)}" for field, value in record.items()) + " }\n"
            for record in records
        )
        command = [protoc, f"--proto_path={folder}", f"--encode=quill.tablefile.{message}", "tables.proto"]
        encoded = subprocess.run(command, input=source.encode(), stdout=subprocess.PIPE, check=True).stdout
        write_if_changed(output / f"{name}.bytes", encoded)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the folder of the CSV files")
    parser.add_argument("--ids", type=Path, metavar="HEADER", help="write the id enums to this header")
    parser.add_argument("--binaries", type=Path, metavar="FOLDER", help="write the encoded tables to this folder")
    parser.add_argument("--protoc", default="protoc", help="the Protocol Buffers compiler")
    arguments = parser.parse_args()
    try:
        if arguments.ids:
            write_ids(arguments.folder, arguments.ids)
        if arguments.binaries:
            write_binaries(arguments.folder, arguments.binaries, arguments.protoc)
    except TableError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
