#!/usr/bin/perl
# Prints what an independent reader finds in a workbook, one tab-separated
# line per fact, for the tests to compare with what they wrote.
use strict;
use warnings;
use Encode qw(decode);
use Spreadsheet::ParseExcel;

binmode STDOUT, ':encoding(UTF-8)';
my $parser = Spreadsheet::ParseExcel->new();
my $book = $parser->parse($ARGV[0]) or die 'cannot read: ' . $parser->error() . "\n";

# Numbers in full precision; the reader keeps UTF-16 texts as big-endian
# bytes and marks them so.
sub cell_value {
  my $cell = shift;
  my $value = $cell->unformatted();
  return sprintf('%.17g', $value) if $cell->type() eq 'Numeric';
  return (($cell->{Code} // '') eq 'ucs2') ? decode('UTF-16BE', $value) : $value;
}

sub clean { my $t = shift // ''; $t =~ s/\\/\\\\/g; $t =~ s/\t/\\t/g; $t =~ s/\n/\\n/g; return $t; }

my $index = 0;
for my $sheet ($book->worksheets()) {
  my $name = clean($sheet->get_name());
  print join("\t", 'sheet', $index++, $name), "\n";
  # Only the rows and cells that exist: a sheet may reach row 65535.
  my $rows = $sheet->{Cells} || [];
  for my $row (0 .. $#$rows) {
    my $cells = $rows->[$row] or next;
    for my $col (0 .. $#$cells) {
      my $cell = $cells->[$col] or next;
      my $format = $cell->get_format();
      my $font = $format->{Font};
      print join("\t", 'cell', $name, $row, $col, $cell->type(), clean(cell_value($cell)),
                 clean($book->{FmtClass}->FmtString($cell, $book)),
                 $font->{Bold} ? 1 : 0, $font->{Italic} ? 1 : 0, $font->{Underline} ? 1 : 0,
                 clean($font->{Name}), $font->{Height}, $font->{Color},
                 $format->{AlignH}, $format->{AlignV}, $format->{Wrap} ? 1 : 0,
                 join(',', @{ $format->{BdrStyle} })), "\n";
    }
  }
  my @widths = $sheet->get_col_widths();
  for my $col (0 .. $#widths) {
    print join("\t", 'width', $name, $col, $widths[$col]), "\n" if defined $widths[$col];
  }
  my @heights = $sheet->get_row_heights();
  for my $row (0 .. $#heights) {
    print join("\t", 'height', $name, $row, $heights[$row]), "\n" if defined $heights[$row];
  }
  for my $area (@{ $sheet->get_merged_areas() || [] }) {
    print join("\t", 'merged', $name, @$area), "\n";
  }
}
