-- The internal-index report reads a period's audits of a party kind from one index that holds
-- every column it filters, groups, sums and numbers by; the bare day index it replaces had each
-- audit looked up again in the table.
ALTER TABLE OS_POSICAO_VELDO DROP INDEX IF EXISTS ix_os_posicao_veldo_dt_ctrl,
  ADD INDEX IF NOT EXISTS ix_os_posicao_veldo_tipo_ctrl (TIPO_RS, DT_CTRL, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP, NR_OS);
