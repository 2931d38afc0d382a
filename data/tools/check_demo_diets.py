#!/usr/bin/env python3
"""Checks the demo diets in data/demo_diets.csv against their nutrition targets.

Computes each diet's per-day totals the way the diet check screen does (daily
portions as they are, weekly portions divided by 7; calories and calcium
rounded to whole numbers at each addition; fat, carbohydrate and protein
percents at 9, 4.1 and 4 kcal per gram, scaled so that the three add up to
100; sodium and potassium rounded to whole numbers), compares them with the
targets below and writes data/demo_diets.md.

    python3 data/tools/check_demo_diets.py [--diets data/demo_diets.csv]
        [--library data/food_library.csv] [--out data/demo_diets.md] [--no-write]

Exits 1 when a line is malformed, names a food wrongly, or a diet misses one of
its targets. Python 3, standard library only.
"""

import argparse
import csv
import math
import os
import sys

DISPLAY_NAME_WIDTH = 29  # trimmed food name, a blank, trimmed portion, cut to 29
LINE_NAME_WIDTH = 22  # the stored diet line keeps the first 22 characters
MEALS = {"breakfast": 1, "lunch": 2, "dinner": 3, "snacks": 4}
DAILY_DIETS = 8
WEEKLY_DIETS = 3
ALCOHOLIC_DRINKS = {292, 293, 294, 301}
SUGARED_DRINKS = {288, 290, 295}  # 7 teaspoons of sugar a portion
SWEETS = {8, 319, 320, 337, 379}  # 3 teaspoons of sugar a portion
WHOLE_NUMBER_MEMBERS = ("calories", "calciumMg")
SUMMED_MEMBERS = (
    "calories", "proteinG", "carbohydrateG", "totalFatG", "saturatedFatG",
    "monoFatG", "polyFatG", "transFatG", "cholesterolMg", "fiberG", "sodiumMg",
    "potassiumMg", "calciumMg", "magnesiumMg", "alcoholG",
)

# The file records that demo viewing sets to 1 portion: they must be daily
# lines that already hold 1 portion.
ONE_PORTION_RECORDS = (172, 174)


def diet_key(kind, number):
    return f"{kind} {number}"


# What each diet is meant to be, where its targets come from, and the targets:
# (label, total, low, high). Totals are per day; percents are of calories.
DIETS = {
    diet_key("daily", 1): {
        "title": "Pritikin",
        "meant": "The Pritikin Eating Plan: whole grains, vegetables, fruit, beans and "
                 "lentils, fish and a little lean poultry, nonfat dairy; very little "
                 "added fat, no fatty meat or sweets, little salt.",
        "sources": "Pritikin N, McGrady PM. The Pritikin Program for Diet and Exercise "
                   "(1979), and the Pritikin Eating Plan of the Pritikin Longevity Center: "
                   "about 10 % of calories from fat, most of the rest from unrefined "
                   "carbohydrate; high fiber; little salt, sugar and cholesterol.",
        "targets": [("kcal", "calories", 1900, 2200), ("fat %", "fatPct", 8, 12),
                    ("sat fat %", "satFatPct", 0, 3), ("fiber g", "fiberG", 40, 70),
                    ("sodium mg", "sodiumMg", 0, 1600)],
    },
    diet_key("daily", 2): {
        "title": "A usual low-fat diet",
        "meant": "An ordinary American low-fat day: bran cereal with 1% milk, a turkey "
                 "sandwich and vegetable soup, chicken breast with a baked potato and "
                 "salad, low-fat yogurt and fruit; some margarine, mayonnaise and "
                 "dressing.",
        "sources": "The low-fat advice of the 1990s and 2000s (American Heart Association "
                   "Step I; Dietary Guidelines 2005: 20-35 %, commonly taught as under "
                   "30 % of calories from fat, under 10 % saturated fat).",
        "targets": [("kcal", "calories", 2000, 2300), ("fat %", "fatPct", 25, 30),
                    ("sat fat %", "satFatPct", 0, 10), ("fiber g", "fiberG", 20, 40)],
    },
    diet_key("daily", 3): {
        "title": "Atkins induction",
        "meant": "Atkins Phase 1 (Induction): meat, fish, eggs, cheese, butter and oils, "
                 "salad greens and other low-carbohydrate vegetables; no bread, grains, "
                 "fruit, sugar or starchy vegetables.",
        "sources": "Atkins Phase 1: about 20 g net carbohydrate (carbohydrate less fiber) "
                   "a day, 12-15 g of it from foundation vegetables.",
        "targets": [("kcal", "calories", 1600, 1850), ("net carbs g", "netCarbG", 15, 22),
                    ("fat %", "fatPct", 55, 72)],
    },
    diet_key("daily", 4): {
        "title": "Atkins weight loss",
        "meant": "Atkins Phase 2 (Ongoing Weight Loss): induction foods plus nuts and "
                 "seeds, berries, yogurt and cottage cheese, more vegetables and a little "
                 "legume.",
        "sources": "Atkins Phase 2: net carbohydrate raised from 25 g a day in steps of "
                   "5 g while weight loss continues; the demo takes a day of 40-60 g.",
        "targets": [("kcal", "calories", 1800, 2200), ("net carbs g", "netCarbG", 40, 60)],
    },
    diet_key("daily", 5): {
        "title": "Atkins maintenance",
        "meant": "Atkins Phases 3-4 (Pre-Maintenance and Lifetime Maintenance): the "
                 "phase 2 foods plus fruit, starchy vegetables, whole grains and legumes "
                 "in measured amounts.",
        "sources": "Atkins Phases 3 and 4: net carbohydrate raised in steps of 10 g to "
                   "the personal tolerance at which weight holds; the demo takes a day of "
                   "90-100 g.",
        "targets": [("kcal", "calories", 2000, 2300), ("net carbs g", "netCarbG", 90, 100)],
    },
    diet_key("daily", 6): {
        "title": "Vegetarian (lacto-ovo)",
        "meant": "A lacto-ovo vegetarian day: no meat or fish; eggs, dairy, beans, tofu, "
                 "nuts, whole grains, vegetables and fruit.",
        "sources": "Dietary Guidelines for Americans 2020-2025, Healthy Vegetarian Dietary "
                   "Pattern at 2,000 kcal; saturated fat under 10 % of calories, sodium "
                   "under 2,300 mg.",
        "targets": [("kcal", "calories", 2000, 2300), ("sat fat %", "satFatPct", 0, 10),
                    ("fiber g", "fiberG", 30, 60), ("sodium mg", "sodiumMg", 0, 2300)],
    },
    diet_key("daily", 7): {
        "title": "DASH, 2,300 mg sodium",
        "meant": "The DASH eating plan at 2,000 kcal: fruit, vegetables, low-fat dairy, "
                 "whole grains, fish, poultry, beans and nuts; little red meat, sweets "
                 "and sugared drinks; sodium at the usual limit of 2,300 mg.",
        "sources": "NHLBI, Your Guide to Lowering Your Blood Pressure with DASH (NIH "
                   "Publication 06-4082, 2006), daily nutrient goals of the DASH studies "
                   "for a 2,100-calorie plan: 27 % fat, 6 % saturated fat, 18 % protein, "
                   "55 % carbohydrate, 150 mg cholesterol, 2,300 mg sodium (1,500 mg for "
                   "the lower goal), 4,700 mg potassium, 1,250 mg calcium, 500 mg "
                   "magnesium, 30 g fiber. The demo day is about 2,000 kcal.",
        "targets": [("kcal", "calories", 1900, 2100), ("fat %", "fatPct", 24, 30),
                    ("sat fat %", "satFatPct", 4, 7), ("sodium mg", "sodiumMg", 2000, 2300),
                    ("potassium mg", "potassiumMg", 4400, 6000),
                    ("fiber g", "fiberG", 30, 50), ("calcium mg", "calciumMg", 1100, 1800),
                    ("magnesium mg", "magnesiumMg", 450, 800),
                    ("cholesterol mg", "cholesterolMg", 0, 160)],
    },
    diet_key("daily", 8): {
        "title": "DASH, 1,500 mg sodium",
        "meant": "The same DASH plan with the lower sodium goal of 1,500 mg: no salty "
                 "breads, cheese, deli meats or canned soups.",
        "sources": "NHLBI DASH nutrient goals as for daily diet 7, sodium 1,500 mg (the "
                   "DASH-Sodium trial's low level).",
        "targets": [("kcal", "calories", 1900, 2100), ("fat %", "fatPct", 24, 30),
                    ("sat fat %", "satFatPct", 4, 7), ("sodium mg", "sodiumMg", 1200, 1500),
                    ("potassium mg", "potassiumMg", 4400, 6000),
                    ("fiber g", "fiberG", 30, 50), ("calcium mg", "calciumMg", 1100, 1800),
                    ("magnesium mg", "magnesiumMg", 450, 800),
                    ("cholesterol mg", "cholesterolMg", 0, 160)],
    },
    diet_key("weekly", 1): {
        "title": "Typical US diet",
        "meant": "A week as the average American adult eats it: refined bread and cereal, "
                 "whole milk and cheese, beef, chicken, pork and deli meats, pizza, "
                 "burgers and fries now and then, soda, chips, desserts, a few drinks, "
                 "few vegetables, fruit and whole grains.",
        "sources": "USDA Agricultural Research Service, What We Eat in America, NHANES "
                   "2017-2018, mean intakes of adults 20 and over (food and beverages). "
                   "The demo aims at rounded bands around those averages: 2,100-2,300 kcal "
                   "a day, 33-35 % of calories from fat, 11-12 % from saturated fat, "
                   "3,300-3,500 mg sodium, 15-17 g fiber.",
        "targets": [("kcal", "calories", 2100, 2300), ("fat %", "fatPct", 33, 35),
                    ("sat fat %", "satFatPct", 11, 12),
                    ("sodium mg", "sodiumMg", 3300, 3500), ("fiber g", "fiberG", 15, 17)],
    },
    diet_key("weekly", 2): {
        "title": "A very good diet",
        "meant": "A Mediterranean-style week that meets the Dietary Guidelines: whole "
                 "grains, vegetables and fruit every day, beans, nuts, olive oil, fish "
                 "twice a week, poultry, low-fat dairy, a glass of wine now and then, "
                 "little red meat, sweets or salt.",
        "sources": "Dietary Guidelines for Americans 2020-2025 (saturated fat under 10 % of "
                   "calories, sodium under 2,300 mg, fiber 14 g per 1,000 kcal, seafood 8 "
                   "oz a week) and the Healthy Mediterranean-Style Dietary Pattern.",
        "targets": [("kcal", "calories", 2000, 2300), ("sat fat %", "satFatPct", 0, 9.9),
                    ("sodium mg", "sodiumMg", 0, 2299), ("fiber g", "fiberG", 30, 60)],
    },
    diet_key("weekly", 3): {
        "title": "Fast-food diet",
        "meant": "A week eaten mostly at fast-food counters: breakfast sandwiches, "
                 "burgers, fried chicken, fries, pizza, tacos, soda and shakes.",
        "sources": "No published target: composed to show a diet high in calories, "
                   "saturated fat, sodium and sugar and low in fiber.",
        "targets": [("kcal", "calories", 2400, 3200), ("sat fat %", "satFatPct", 12, 20),
                    ("sodium mg", "sodiumMg", 4000, 6000), ("fiber g", "fiberG", 8, 16)],
    },
}


class Fault(Exception):
    pass


def data_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        lines = [(n, line) for n, line in enumerate(f, 1)
                 if line.strip() and not line.startswith("#")]
    reader = csv.reader(line for _, line in lines)
    header = next(reader)
    for (n, _), row in zip(lines[1:], reader):
        yield n, dict(zip(header, row))


def load_library(path):
    foods = {}
    for _, row in data_rows(path):
        record = int(row["record"])
        food = {m: float(row[m]) for m in SUMMED_MEMBERS}
        name = row["foodName"].strip() + " " + row["portion"].strip()
        food["displayName"] = name[:DISPLAY_NAME_WIDTH]
        foods[record] = food
    return foods


def load_diets(path, foods):
    """The lines in file order: dicts of kind, diet, meal, food, portions."""
    lines = []
    for n, row in data_rows(path):
        where = f"{path}:{n}: "
        kind = row.get("kind", "")
        if kind not in ("daily", "weekly"):
            raise Fault(where + f"kind must be daily or weekly, not {kind!r}")
        limit = DAILY_DIETS if kind == "daily" else WEEKLY_DIETS
        try:
            number, food = int(row["diet"]), int(row["food"])
            portions = float(row["portions"])
        except (KeyError, ValueError, TypeError):
            raise Fault(where + "diet, food and portions must be numbers")
        if not 1 <= number <= limit:
            raise Fault(where + f"{kind} diet number must be 1 to {limit}")
        if row.get("meal") not in MEALS:
            raise Fault(where + "meal must be breakfast, lunch, dinner or snacks")
        if food not in foods:
            raise Fault(where + f"food {food} is not in the library")
        if row.get("name") != foods[food]["displayName"]:
            raise Fault(where + f"food {food} is {foods[food]['displayName']!r}, "
                        f"not {row.get('name')!r}")
        if not (math.isfinite(portions) and portions > 0):
            raise Fault(where + "portions must be a number above 0")
        lines.append({"kind": kind, "diet": number, "meal": MEALS[row["meal"]],
                      "food": food, "portions": portions})
    return lines


def check_layout(lines):
    """File order and the two one-portion daily records."""
    order = [(0 if l["kind"] == "daily" else 1, l["diet"]) for l in lines]
    if order != sorted(order):
        raise Fault("lines must run daily diets 1..8, then weekly 1..3, each diet together")
    found = {(l["kind"], l["diet"]) for l in lines}
    for kind, count in (("daily", DAILY_DIETS), ("weekly", WEEKLY_DIETS)):
        for number in range(1, count + 1):
            if (kind, number) not in found:
                raise Fault(f"{kind} diet {number} has no lines")
    for record in ONE_PORTION_RECORDS:
        line = lines[record - 1] if record <= len(lines) else None
        if line is None or line["kind"] != "daily" or line["portions"] != 1:
            raise Fault(f"file record {record} must be a daily line of 1 portion")


def day_totals(diet_lines, foods):
    """Per-day totals of one diet, as the diet check screen forms them."""
    t = {m: 0.0 for m in SUMMED_MEMBERS}
    t["calories"] = t["calciumMg"] = 0
    drinks = 0.0
    sugar = 0
    for line in diet_lines:
        s = 1 / 7 if line["kind"] == "weekly" else 1.0
        p = line["portions"]
        food = foods[line["food"]]
        for m in SUMMED_MEMBERS:
            t[m] = t[m] + s * p * food[m]
            if m in WHOLE_NUMBER_MEMBERS:
                t[m] = round(t[m])  # half to even, as the program rounds
        if line["food"] in ALCOHOLIC_DRINKS:
            drinks += s * p
        elif line["food"] in SUGARED_DRINKS:
            sugar = round(sugar + s * p * 7)
        elif line["food"] in SWEETS:
            sugar = round(sugar + s * p * 3)
    cal = t["calories"]
    pct = {}
    if cal > 0:
        pct = {"fatPct": 900 * t["totalFatG"] / cal, "carbPct": 410 * t["carbohydrateG"] / cal,
               "proteinPct": 400 * t["proteinG"] / cal,
               "satFatPct": 900 * t["saturatedFatG"] / cal}
        raw_fat = pct["fatPct"]
        total = pct["fatPct"] + pct["carbPct"] + pct["proteinPct"]
        k = 100 / total if total > 0 else 1
        pct = {key: value * k for key, value in pct.items()}
        pct["rawFatPct"] = raw_fat
        pct["rawSatFatPct"] = 900 * t["saturatedFatG"] / cal
        pct["alcoholPct"] = 700 * t["alcoholG"] / cal
    t.update(pct)
    t["sodiumMg"] = round(t["sodiumMg"])
    t["potassiumMg"] = round(t["potassiumMg"])
    t["netCarbG"] = t["carbohydrateG"] - t["fiberG"]
    t["drinksPerWeek"] = drinks * 7
    t["sugarTsp"] = sugar
    t["lines"] = len(diet_lines)
    return t


COLUMNS = [  # (heading, total, decimals)
    ("lines", "lines", 0), ("kcal", "calories", 0), ("fat %", "fatPct", 1),
    ("sat fat %", "satFatPct", 1), ("carb %", "carbPct", 1), ("protein %", "proteinPct", 1),
    ("net carbs g", "netCarbG", 0), ("fiber g", "fiberG", 1), ("chol mg", "cholesterolMg", 0),
    ("sodium mg", "sodiumMg", 0), ("potassium mg", "potassiumMg", 0),
    ("calcium mg", "calciumMg", 0), ("magnesium mg", "magnesiumMg", 0),
    ("drinks/wk", "drinksPerWeek", 1), ("sugar tsp", "sugarTsp", 0),
]


def fmt(value, decimals):
    return f"{value:,.{decimals}f}"


def misses(key, totals):
    return [(label, totals[member], lo, hi) for label, member, lo, hi in DIETS[key]["targets"]
            if not lo <= totals[member] <= hi]


def markdown(results):
    out = ["# Demo diets", "",
           "The eleven diets of the demo diet file `DemoFile`, built from `demo_diets.csv` "
           "(one row per diet line: kind, diet number, meal, food record number of "
           "`food_library.csv`, portions, and the food's display name, which the build "
           "checks). Daily diets give portions per day; weekly diets give portions per "
           "week (portion multiple times the times a week the food is eaten).", "",
           "This page is written by `tools/check_demo_diets.py`; do not edit it by hand.", "",
           "## How the totals are formed", "",
           "As the diet check screen forms them: per day, a daily line counts its "
           "portions, a weekly line its portions / 7; calories and calcium are rounded to "
           "whole numbers at each addition; the fat, saturated-fat, carbohydrate and "
           "protein percents take 9, 4.1 and 4 kcal per gram and are scaled so that fat + "
           "carbohydrate + protein = 100 (alcohol calories are left out of that sum); "
           "net carbohydrate is carbohydrate less fiber; drinks are the alcoholic drinks "
           "a week (beer, light beer, wine, spirits) and sugar the teaspoons a day counted "
           "from the sugared drinks and sweets of the fixed-role records. The program's own "
           "diet totals of the built `DemoFile` give the same figures.", "",
           "## Achieved totals (per day)", ""]
    out.append("| diet | " + " | ".join(h for h, _, _ in COLUMNS) + " |")
    out.append("|---|" + "---:|" * len(COLUMNS))
    for key, totals in results.items():
        cells = [fmt(totals[m], d) for _, m, d in COLUMNS]
        out.append(f"| {key} {DIETS[key]['title']} | " + " | ".join(cells) + " |")
    out += ["", "Unscaled shares of calories (fat and saturated fat at 9 kcal per gram, "
            "alcohol at 7, over the day's calories), for comparison with survey figures "
            "that count alcohol:", "",
            "| diet | fat % | sat fat % | alcohol % |", "|---|---:|---:|---:|"]
    for key, totals in results.items():
        out.append(f"| {key} | {totals['rawFatPct']:.1f} | {totals['rawSatFatPct']:.1f} | "
                   f"{totals['alcoholPct']:.1f} |")
    out += ["", "## The diets, their sources and targets", "",
            "Each band is the range this page accepts around the published target; a total "
            "outside it is marked missed.", ""]
    for key, totals in results.items():
        diet = DIETS[key]
        out += [f"### {key[0].upper() + key[1:]}: {diet['title']}", "", diet["meant"], "",
                f"Source: {diet['sources']}", "", "| target | band | achieved |",
                "|---|---|---:|"]
        for label, member, lo, hi in diet["targets"]:
            band = f"{fmt(lo, 0 if lo == int(lo) else 1)} to {fmt(hi, 0 if hi == int(hi) else 1)}"
            ok = "" if lo <= totals[member] <= hi else " (missed)"
            decimals = 0 if member in ("calories", "sodiumMg", "potassiumMg", "calciumMg",
                                       "magnesiumMg", "cholesterolMg") else 1
            out.append(f"| {label} | {band} | {fmt(totals[member], decimals)}{ok} |")
        out.append("")
    out += ["## Regenerating", "",
            "After editing `demo_diets.csv` (or after the food library changes), run from "
            "the repository root:", "",
            "    python3 data/tools/check_demo_diets.py", "",
            "It refuses a malformed line, prints each diet's totals and any missed target, "
            "rewrites this page and exits 1 when a target is missed. The build "
            "(`quorvel-make-data demo-diets`) makes `DemoFile` from the same two tables.", ""]
    return "\n".join(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--diets", default=os.path.join(root, "demo_diets.csv"))
    parser.add_argument("--library", default=os.path.join(root, "food_library.csv"))
    parser.add_argument("--out", default=os.path.join(root, "demo_diets.md"))
    parser.add_argument("--no-write", action="store_true", help="only print the totals")
    args = parser.parse_args()
    try:
        foods = load_library(args.library)
        lines = load_diets(args.diets, foods)
        check_layout(lines)
    except Fault as fault:
        print(f"check_demo_diets: {fault}", file=sys.stderr)
        return 1
    results = {}
    for kind, count in (("daily", DAILY_DIETS), ("weekly", WEEKLY_DIETS)):
        for number in range(1, count + 1):
            diet_lines = [l for l in lines if l["kind"] == kind and l["diet"] == number]
            results[diet_key(kind, number)] = day_totals(diet_lines, foods)
    missed = False
    print(f"{'diet':10}" + "".join(f"{h:>13}" for h, _, _ in COLUMNS))
    for key, totals in results.items():
        print(f"{key:10}" + "".join(f"{fmt(totals[m], d):>13}" for _, m, d in COLUMNS))
        for label, value, lo, hi in misses(key, totals):
            missed = True
            print(f"  MISSED {label}: {value:,.1f} not in {lo:,} to {hi:,}")
    if not args.no_write:
        with open(args.out, "w", encoding="utf-8", newline="\n") as f:
            f.write(markdown(results))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
